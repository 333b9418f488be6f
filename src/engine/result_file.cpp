/*
 * Builds the text lines of the result files and appends them to the path given. A row is the
 * return code, the inputs in parameter order, then the outputs if the run has a summary.
 * ResultReader takes the fields back by position, so their order is fixed.
 */
#include "engine/result_file.h"

#include <cmath>

#include "platform/os/files.h"
#include "project/numbers.h"

namespace lorven::ExecRun {
namespace {

QString SimResultRow(const RunResult& run, const ParamValues& inputs) {
    QString row = ' ' + NumberText(run.ReturnCode) + ' ';
    for (const double input : inputs) {
        row += ' ' + NumberText(input);
    }
    // A run without a summary gives a row that stops after the inputs, which the reader counts as
    // failed.
    if (const std::optional<BufferSummary>& summary = run.Summary) {
        row += ' ' + summary->OutputTexts.join(' ') + "  " +
               JoinNumbers({summary->SedimentDeliveryRatio, summary->RunoffDeliveryRatio}, "  ") +
               "  ";
    }
    return row;
}

QString AreaColumns(const BufferSummary& summary) {
    // The filter's area in percent of the source's: 50 against 2000 gives 2.5. Without a source
    // area it is 0, and a quotient that overflows is set to 0 below.
    const double share =
        summary.SourceArea == 0 ? 0 : summary.FilterArea * 100 / summary.SourceArea;
    const double percent = std::isfinite(share) ? share : 0;
    return "  " + JoinNumbers({percent, summary.SourceArea}, " ") + ' ' +
           PlainText(summary.FilterArea);
}

}  // namespace

QString BaseProjectsLine(const QString& kzProjectName, const QString& lorvenProjectName) {
    return " Rainfall (mm)  and Buffer Length (m) -> base kz= " + kzProjectName +
           " base vfs= " + lorvenProjectName;
}

QString RainfallAndLengthLine(double rainfall, double bufferLength) {
    return ' ' + PlainText(rainfall) + ' ' + PlainText(bufferLength) + ' ';
}

void SaveFirstSimResults(const RunResult& run, const ParamValues& inputs, double bufferLength,
                         const QString& path) {
    AppendLines(path, {RainfallAndLengthLine(run.Summary ? run.Summary->Rainfall : 0, bufferLength),
                       QString(" retv CN kzk kzc kzp isoks isothetai isdDp igrss") +
                           kOutputColumns + "  FlterTOSrc% SrcAream3 FlterAream3",
                       SimResultRow(run, inputs) + (run.Summary ? AreaColumns(*run.Summary) : "")});
}

void AppendSimResults(const RunResult& run, const ParamValues& inputs, const QString& path) {
    AppendLines(path, {SimResultRow(run, inputs)});
}

}  // namespace lorven::ExecRun

/*
 * Builds result files of sensitivity and uncertainty analyses in memory, as a header followed by
 * one row for each run, and collects the label texts of a chart.
 */
#include "support/result_files.h"

#include <QStringList>

#include "engine/analysis_params.h"
#include "project/numbers.h"

namespace lorven::test {
namespace {

QByteArray LegendAndRows(const std::vector<ChartPoint>& runs) {
    QByteArray bytes = " Rainfall (mm)\r\n 52.54 8.655 \r\n retv CN\r\n";
    for (const ChartPoint& run : runs) {
        bytes += ResultRow(run.X, run.Y);
    }
    return bytes;
}

}  // namespace

QByteArray ResultRow(double x, double y, int returnCode) {
    // The x value is repeated for every parameter, so a row fits whichever one is being looked at.
    return QString(" %1 %2  0  0  0  0  0  100  3  %3  4   .5   .5  \r\n")
        .arg(NumberText(returnCode), (' ' + NumberText(x)).repeated(kParamCount), PlainText(y))
        .toLatin1();
}

QByteArray SensitivityFile(int param, const std::vector<ChartPoint>& runs) {
    return " Input Sensitivity parameters:\r\n  Parameter\r\n " + QByteArray::number(param) +
           "  0.7  0.5  1  0.1 \r\n" + LegendAndRows(runs);
}

QByteArray UncertaintyFile(const std::vector<int>& codes, const std::vector<ChartPoint>& runs) {
    QByteArray bytes = " Input Probability distributions\r\n  Parmeter\r\n";
    // The codes belong to the last parameters: with three of them, numbering starts at kParamCount
    // - 3. There can't be more codes than parameters, or the unsigned difference wraps.
    std::size_t param = kParamCount - codes.size();
    for (const int code : codes) {
        bytes += QString(" %1  %2  75  5  0\r\n").arg(param++).arg(code).toLatin1();
    }
    return bytes + LegendAndRows(runs);
}

QStringList LabelTexts(const LabelledChart& chart) {
    QStringList texts;
    for (const ChartLabel& label : chart.Labels) {
        texts << label.Text;
    }
    return texts;
}

}  // namespace lorven::test

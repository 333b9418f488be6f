/*
 * Arbitrary bytes go to a reader, and what it accepts goes on through saving, table text, charts,
 * reports or a workbook. An Error while reading the input is a legitimate refusal, which Feed
 * catches and leaves out of its count; an Error inside MustSucceed, where the program meets its
 * own output again, is a fault. RoundTrip and CheckTable compare a first saved text with a second
 * one, not with the input. Copies get fixed names beside the input, so the readers of one target
 * must run one after another in the same folder.
 */
#include "fuzz/targets.h"

#include "calibration/inverse_folder.h"
#include "calibration/measured_series.h"
#include "charts/excel_graph.h"
#include "charts/plot_data.h"
#include "charts/summary_balance.h"
#include "design/design_results.h"
#include "design/design_runs.h"
#include "engine/result_file.h"
#include "fuzz/checks.h"
#include "platform/os/command_file.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/numbers.h"
#include "project/overland_flow_file.h"
#include "project/parameter_files.h"
#include "project/project_files.h"
#include "project/project_names.h"
#include "project/series_files.h"
#include "project/source_area_file.h"
#include "project/table_text.h"
#include "project/text_file.h"
#include "sensitivity/plots.h"
#include "sensitivity/report.h"
#include "uncertainty/plots.h"
#include "uncertainty/report.h"
#include "workbench/configuration.h"

namespace lorven::fuzz {
namespace {

using namespace fileio;
using namespace flxgrdFills;
using namespace PlotRoutines;

constexpr WriteMode kPlain = WriteMode::Plain;

/// Runs an action on what the program itself has written, where even an Error is a fault.
template <class Action>
void MustSucceed(const Action& action) {
    // Only Error is translated here. Anything else that the action throws passes through, and Feed
    // doesn't catch it either.
    try {
        action();
    } catch (const Error& error) {
        Require(false, "Our own output is refused: " + error.Message());
    }
}

/// What was read and saved can be read again, and saving that changes nothing.
template <class Record, class Read, class Write>
Record RoundTrip(const QString& path, const Read& read, const Write& write) {
    // The copy has a name of its own, so the bytes under test stay as they are for the target's
    // next reader.
    const QString copy = path + ".saved";
    Record record;
    // This read stands outside MustSucceed because the input may be refused. Whatever the reader
    // returns is dropped; the record it filled is what counts.
    static_cast<void>(read(path, record));
    // The first save may still refuse a record that was read, and Feed takes that as a refusal
    // too. The second save may not.
    write(copy, record, kPlain);
    // The yardstick is the first saved text, so input that the writer spells differently still
    // passes as long as the spelling then stays put.
    const QByteArray saved = ReadFile(copy);
    MustSucceed([&] {
        // A fresh record shows up a field that the reader fails to fill; the old record would hide
        // it by keeping its value.
        Record again;
        static_cast<void>(read(copy, again));
        write(copy, again, kPlain);
    });
    Require(ReadFile(copy) == saved, "The file changes when it is saved again: " + saved);
    return record;
}

/// The same for a table in an editor.
template <class Rows>
void CheckTable(const Rows& rows, QString (*show)(const Rows&), Rows (*parse)(const QString&)) {
    const QString text = show(rows);
    CheckTexts({text});
    // Texts are compared, not rows, so digits that the text doesn't show make no difference.
    MustSucceed([&] { Require(show(parse(text)) == text, "The table changes: " + text); });
}

void CheckSeries(const Series& points) {
    CheckTable(points, SeriesText, ParseSeriesText);
    // An empty series has to survive the table above, but isn't charted.
    if (!points.empty()) {
        CheckChart(HyetographChart(points, {}));
        CheckChart(HydrographChart(points, {}));
    }
}

void CheckSegments(const std::vector<Segment>& segments) {
    CheckTable(segments, SegPropText, ParseSegPropText);
    // Drawn even when there are no segments, so the chart has to cope with an empty list.
    CheckChart(SegmentProfileChart(segments));
}

void UseProjectLines(const QString& path, const QStringList& lines) {
    WriteLines(path + ".saved", lines, kPlain);
    for (const QString& line : lines) {
        // Takes everything after the first '=': "a=b=c.iso" gives "b=c.iso", and a line without
        // '=' gives an empty name, which the calls below must bear as well.
        const QString name = line.section('=', 1);
        // The results of these three calls are dropped; they only have to survive whatever name
        // the file held.
        FileExists(FullPath(SplitPath(path).Directory, name));
        IsUntitled(name);
        WithExtension(name, "iwq");
    }
}

void Prj(const QString& path) {
    ProjectFileList files;
    const bool waterQuality = ReadPrjFile(path, files);
    UseProjectLines(path, PrjLines(files, waterQuality));
}

void Lis(const QString& path) {
    UseProjectLines(path, LisLines(ReadLisFile(path)));
}

void Ikw(const QString& path) {
    const auto write = [](const QString& copy, OverlandFlowParams& flow, WriteMode mode) {
        // The flag comes from the record's own WqOption, so the second save derives it from what
        // was read back.
        WriteIkwFile(copy, flow, flow.WqOption == WaterQualityOption::Pesticides, mode);
    };
    CheckSegments(RoundTrip<OverlandFlowParams>(path, ReadIkwFile, write).Segments);
}

// Reader and writer are template arguments, not parameters, so that each instance is a plain
// function of a path and fits in Target::Readers.
template <class Record, auto Read, auto Write>
void Parameters(const QString& path) {
    RoundTrip<Record>(path, Read, Write);
}

template <class Table, auto Read, auto Write>
void SeriesFile(const QString& path) {
    CheckSeries(RoundTrip<Table>(path, Read, Write).Points);
}

void Configuration(const QString& path) {
    // The two lambdas only adapt the signatures: ReadConfigFile returns its record where RoundTrip
    // wants it filled in, and WriteConfigFile takes no WriteMode.
    RoundTrip<AppConfig>(
        path, [](const QString& file, AppConfig& config) { config = Misc1::ReadConfigFile(file); },
        [](const QString& file, const AppConfig& config, WriteMode) {
            Misc1::WriteConfigFile(file, config);
        });
}

void Balance(const QString& path) {
    const SummaryBalance balance = ReadSummaryBalance(path);
    CheckChart(WaterBalanceChart(balance));
    CheckChart(SedimentBalanceChart(balance));
}

void BatchSummary(const QString& path) {
    ExecRun::RunResult run{.Summary = ExecRun::ReadBufferSummary(path)};
    // The summary may be absent, and the row is then saved without one.
    if (run.Summary) {
        // These go into the row as the model printed them, for the result readers to judge.
        run.Summary->OutputTexts.clear();
    }
    const QString results = path + ".saved";
    // Removes what an earlier input left under this name, so the lines checked below come from
    // this save alone.
    RemoveFile(results);
    ExecRun::SaveFirstSimResults(run, {}, 1, results);
    CheckTexts(ReadLines(results));
}

void PollutantSummary(const QString& path) {
    // A file without a ratio isn't refused here; it is treated as a ratio of 0.
    CheckTexts({PlainText(DesignRoutines::ReadPollutantRatio(path).value_or(0))});
}

void SensitivityResults(const QString& path) {
    using namespace Sensitivity;
    ResultReader reader(path);
    const auto results = LoadSensitivityResults(reader);
    CheckTexts(results.Warnings() + SensitivityReport(results).File);
    for (const auto plot :
         {PlotOutputVsInput, PlotAbsSensitivity, PlotRelBaseSensitivity, PlotRelSensitivity}) {
        // Goes through the full range of outputs whatever the file held, so outputs with little or
        // no data are plotted too.
        for (int output = 0; output < kOutputCount; ++output) {
            CheckChart(plot(results, output));
        }
    }
}

void UncertaintyResults(const QString& path) {
    using namespace Uncertainty;
    ResultReader reader(path);
    const auto results = LoadUncertaintyResults(reader);
    CheckTexts(results.Warnings() + UncertaintyReport(results));
    for (int input = 0; input < kParamCount; ++input) {
        CheckChart(PlotInputFrequency(results, input));
        CheckChart(PlotInputCdf(results, input));
    }
    for (int output = 0; output < kOutputCount; ++output) {
        CheckChart(PlotOutputFrequency(results, output));
        CheckChart(PlotOutputCdf(results, output));
    }
}

void DesignResults(const QString& path) {
    using enum DeliveryRatio;
    const DesignPlotData data = DesignRoutines::ReadDesignResults(path);
    for (const DeliveryRatio ratio : {Runoff, Sediment, Pollutant}) {
        CheckChart(DesignRoutines::DeliveryRatioChart(data, ratio));
    }
}

void GraphTable(const QString& path) {
    Workbook workbook = MdlGraphs::ReadCsvTable(path);
    // Gives the table a chart before saving, so the workbook writer handles the chart along with
    // the data.
    workbook.Chart = {2, "Title", "X", "Y"};
    WriteXlsxFile(path + ".xlsx", workbook);
}

void Measured(const QString& path) {
    const MeasuredSeries rows = ReadMeasuredFile(path).Rows;
    CheckTable(rows, MeasHydText, ParseMeasHydText);
    WriteMeasuredFile(path + ".saved", rows);
    // It is enough that the saved file is accepted, since CheckTable has already compared the rows
    // as text.
    MustSucceed([&] { ReadMeasuredFile(path + ".saved"); });
}

void FittedParameters(const QString& path) {
    FittedParamLines(path);
}

void Commands(const QString& path) {
    for (const command_file::Command& command : command_file::Read(path)) {
        // A name that can be quoted at all comes back as one argument.
        const QString copy = path + ".saved";
        // RunLine throws an Error for a name that it can't quote. Outside MustSucceed, that counts
        // as a refusal of the whole file.
        WriteLines(copy, {command_file::RunLine("model", command.Path)}, kPlain);
        MustSucceed([&] {
            // If nothing is read back, value(0) gives a default command instead of indexing past
            // the end.
            Require(command_file::Read(copy).value(0).Arguments.size() == 1,
                    "The name falls apart: " + command.Path);
        });
    }
}

QString TypedText(const QString& path) {
    // Bytes that aren't valid UTF-8 become replacement characters, so the table parsers still get
    // a proper string.
    return QString::fromUtf8(ReadFile(path));
}

void SeriesTable(const QString& path) {
    CheckSeries(ParseSeriesText(TypedText(path)));
}

void SegmentTable(const QString& path) {
    CheckSegments(ParseSegPropText(TypedText(path)));
}

void MeasuredTable(const QString& path) {
    CheckTable(ParseMeasHydText(TypedText(path)), MeasHydText, ParseMeasHydText);
}

}  // namespace

const std::vector<Target>& Targets() {
    static const QString sample = "examples/inputs/sample";
    static const QString seeds = "tests/fuzz/seeds/";
    // Built once, on the first call, so the returned reference stays valid. Where a target has
    // several readers, each gets the bytes of every seed: a rainfall seed also goes to the runoff
    // reader, which is free to refuse it.
    static const std::vector<Target> targets = {
        {"sensitivity", {seeds + "results.sen"}, {SensitivityResults}},
        {"uncertainty", {seeds + "uncertainty.txt"}, {UncertaintyResults}},
        {"design", {seeds + "design.csv"}, {DesignResults}},
        {"graph", {seeds + "graph.csv"}, {GraphTable}},
        {"projects", {"examples/sample-wq.prj", "examples/sample.lis"}, {Prj, Lis}},
        {"ikw", {sample + ".ikw", sample + "-wq.ikw"}, {Ikw}},
        {"inp", {sample + ".inp"}, {Parameters<SourceAreaParams, ReadInpFile, WriteInpFile>}},
        {"series",
         {sample + ".irn", sample + ".iro"},
         {SeriesFile<RainfallTable, ReadIrnFile, WriteIrnFile>,
          SeriesFile<RunoffTable, ReadIroFile, WriteIroFile>}},
        {"parameters",
         {sample + ".iso", sample + ".igr", sample + ".isd", sample + "-wq.iwq"},
         {Parameters<SoilParams, ReadIsoFile, WriteIsoFile>,
          Parameters<VegetationParams, ReadIgrFile, WriteIgrFile>,
          Parameters<SedimentParams, ReadIsdFile, WriteIsdFile>,
          Parameters<WaterQualityParams, ReadIwqFile, WriteIwqFile>}},
        {"configuration", {seeds + "settings.cfg"}, {Configuration}},
        {"osp", {seeds + "summary.osp"}, {Balance, BatchSummary}},
        {"owq", {seeds + "summary.owq"}, {PollutantSummary}},
        {"measured", {"examples/inverse/sample-hydrograph.txt"}, {Measured}},
        {"fitted", {seeds + "fitted.out"}, {FittedParameters}},
        {"commands", {seeds + "commands.bat"}, {Commands}},
        {"tables", {seeds + "table.txt"}, {SeriesTable, SegmentTable, MeasuredTable}},
    };
    return targets;
}

int Feed(const Target& target, const QByteArray& bytes, const QString& folder) {
    const QString path = JoinPath(folder, "input");
    // Written once for all readers, which is enough because they write only to other names, such
    // as "input.saved" and "input.xlsx".
    WriteFile(path, bytes, kPlain);
    int accepted = 0;
    for (const auto reader : target.Readers) {
        try {
            reader(path);
            // Reached only when the reader and all the checks behind it came through.
            ++accepted;
        } catch (const Error& error) {
            Require(!error.Message().isEmpty(), "A refusal has no message.");
        }
    }
    return accepted;
}

}  // namespace lorven::fuzz

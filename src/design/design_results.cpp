#include "design/design_results.h"

#include <cmath>
#include <span>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::DesignRoutines {
namespace {

// Lines of the file and fields of its lines, counted from 0.
enum Line { kFirstRangeLine = 2, kStormLine = 4, kBaseLine = 6, kColumnsLine, kFirstRow };
enum Field { kReturnCode, kRainfall, kVariable, kValue, kSdr = 13, kRdr, kPdr };
constexpr int kFirstAmountField = 3;

constexpr int kAxisDivisions = 4;
/// A message names this many runs at most.
constexpr int kNamedRuns = 10;

/// The number that each field begins with. A field without one is not a 0: as a ratio, that would
/// be a perfect strip.
using Fields = QList<std::optional<double>>;

Fields NumbersOf(const QString& line) {
    Fields numbers;
    for (const QString& field : line.split(',')) {
        const ScannedNumber number = ScanNumber(field.trimmed().toStdString());
        const bool valid = number.Length > 0 && std::isfinite(number.Value);
        numbers << (valid ? std::optional(number.Value) : std::nullopt);
    }
    return numbers;
}

Error NotDesignResults(const QString& path, int lineIndex) {
    return Error("This is not a design results file.", path, lineIndex + 1);
}

StepRange ReadRange(const QStringList& lines, DesignVariable variable, const QString& path) {
    const int index = kFirstRangeLine + static_cast<int>(variable);
    const Fields fields = NumbersOf(lines.value(index));
    const auto number = [&](int field) {
        if (const std::optional<double> value = fields.value(field)) {
            return *value;
        }
        throw NotDesignResults(path, index);
    };
    return {number(0), number(1), number(2)};
}

/// One storm of the file, whether it is charted or not.
struct Storm {
    double Rainfall;
    bool Charted;
    std::optional<double> LastValue;  ///< Of its rows so far, failed ones included.
    std::vector<DesignPoint> Points;
};

/// A storm of -1 mm is the base storm, whose depth the base line gives.
std::vector<Storm> ReadStorms(const QStringList& lines, const QString& path) {
    const std::optional<double> baseRainfall = NumbersOf(lines.value(kBaseLine)).value(0);
    std::vector<Storm> storms;
    for (const std::optional<double> amount : NumbersOf(lines[kStormLine]).mid(kFirstAmountField)) {
        if (amount && *amount < 0 && !baseRainfall) {
            throw NotDesignResults(path, kBaseLine);
        }
        if (amount) {
            storms.push_back({*amount < 0 ? *baseRainfall : *amount, *amount > 0});
        }
    }
    return storms;
}

/// The last row of a file that ends without a line end may have been cut short while it was being
/// written. It was when fields are missing or its last number is broken off ("0." or "1E-"); a row
/// that an editor saved whole without the line end is kept.
bool IsCutShort(const QString& path, const QString& lastRow) {
    const QByteArray bytes = ReadFile(path);
    if (bytes.isEmpty() || QByteArrayView("\r\n").contains(bytes.back())) {
        return false;
    }
    const QStringList fields = lastRow.split(',');
    const QString last = fields.last().trimmed();
    const bool beginsNumber = !last.isEmpty() && QString("0123456789.+-").contains(last.front());
    return fields.size() <= kRdr || last.isEmpty() || (beginsNumber && !last.back().isDigit());
}

/// Gives each row of the charted variable to its storm. Storms may have the same depth, so a row
/// that doesn't carry on from the one before it belongs to a later storm.
void DealRows(const QStringList& rows, const DesignPlotData& data, std::vector<Storm>& storms) {
    auto current = storms.begin();
    for (const QString& row : rows) {
        const Fields fields = NumbersOf(row);
        const std::optional<double> value = fields.value(kValue);
        if (!value || fields.value(kVariable) != static_cast<double>(data.Variable)) {
            continue;
        }
        const auto own = std::find_if(current, storms.end(), [&](const Storm& storm) {
            return fields.value(kRainfall) == storm.Rainfall &&
                   (!storm.LastValue || (*value - *storm.LastValue) * data.Range.Increment > 0);
        });
        if (own == storms.end()) {
            continue;
        }
        current = own;
        current->LastValue = value;
        const std::optional<double> runoff = fields.value(kRdr);
        const std::optional<double> sediment = fields.value(kSdr);
        if (fields.value(kReturnCode) == 0.0 && runoff && sediment) {
            current->Points.push_back({*value, *runoff, *sediment, fields.value(kPdr)});
        }
    }
}

std::optional<double> RatioOf(const DesignPoint& point, DeliveryRatio ratio) {
    if (ratio == DeliveryRatio::Pollutant) {
        return point.Pollutant;
    }
    return ratio == DeliveryRatio::Runoff ? point.Runoff : point.Sediment;
}

void Widen(ValueScale& scale, double value) {
    scale.Minimum = std::min(scale.Minimum, value);
    scale.Maximum = std::max(scale.Maximum, value);
}

}  // namespace

DesignPlotData ReadDesignResults(const QString& path) {
    const QStringList lines = ReadLines(path);
    if (!lines.value(0).contains(kDesignFileTitle)) {
        throw NotDesignResults(path, 0);
    }
    if (!lines.value(kStormLine).contains("StrmDuration:")) {
        throw NotDesignResults(path, kStormLine);
    }
    DesignPlotData data{.Range = ReadRange(lines, kFilterLength, path)};
    if (data.Range.Increment == 0) {
        data = {kMediaSpacing, ReadRange(lines, kMediaSpacing, path)};
    }
    const std::optional<std::vector<double>> steps = data.Range.Values(kMaxDesignSteps);
    std::vector<Storm> storms = ReadStorms(lines, path);
    if (!steps || std::ranges::count(storms, true, &Storm::Charted) > kMaxDesignStorms) {
        throw Error(QString("The charts take at most %1 storms of %2 steps.")
                        .arg(kMaxDesignStorms)
                        .arg(kMaxDesignSteps),
                    path);
    }

    QStringList rows = lines.mid(kFirstRow);
    if (!rows.isEmpty() && IsCutShort(path, rows.last())) {
        rows.removeLast();
    }
    DealRows(rows, data, storms);
    std::vector<DesignRun> lackingPollutant;
    for (const Storm& storm : storms) {
        if (!storm.Charted || steps->empty()) {
            continue;
        }
        const int series = static_cast<int>(data.Storms.size());
        data.Storms.push_back(storm.Points);
        data.MissingRuns += std::max<int>(0, std::ssize(*steps) - std::ssize(storm.Points));
        for (const DesignPoint& point : storm.Points) {
            data.HasPollutant |= point.Pollutant.has_value();
            if (!point.Pollutant) {
                lackingPollutant.push_back({series, storm.Rainfall, point.X});
            }
        }
    }
    // The heading has the column whenever the project includes water quality, so it tells of the
    // ratios that are missing even when no run has one.
    if (data.HasPollutant || lines.value(kColumnsLine).trimmed().endsWith("PDR")) {
        data.LackingPollutant = std::move(lackingPollutant);
    }
    return data;
}

QString MissingRunsNote(const DesignPlotData& data) {
    QStringList notes;
    if (data.MissingRuns > 0) {
        // Only the runs of the charted variable and the charted storms count.
        constexpr std::array kVariables = {"filter length", "media spacing"};
        const qsizetype runs =
            data.Range.Values(kMaxDesignSteps).value_or(std::vector<double>()).size() *
            data.Storms.size();
        notes << QString(
                     "%1 of the %2 runs that vary the %3 failed or were not made. The charts have "
                     "no point for them.")
                     .arg(data.MissingRuns)
                     .arg(runs)
                     .arg(kVariables[data.Variable]);
    }
    if (const qsizetype lacking = std::ssize(data.LackingPollutant); lacking > 0) {
        constexpr std::array kUnits = {"m", "cm"};
        QStringList runs;
        for (const DesignRun& run :
             std::span(data.LackingPollutant).first(std::min<qsizetype>(lacking, kNamedRuns))) {
            // A line of the message breaks only between runs.
            runs << QString("T %1 (%2 mm) at %3 %4")
                        .arg(run.Series + 1)
                        .arg(PlainText(run.Rainfall), PlainText(run.X), kUnits[data.Variable])
                        .replace(' ', QChar::Nbsp);
        }
        if (lacking > kNamedRuns) {
            runs << QString("and %1 more").arg(lacking - kNamedRuns);
        }
        notes << QString(
                     "The water-quality summary gave no pollutant delivery ratio for %1 of the "
                     "runs, so the PDR chart has no point for them: %2.")
                     .arg(lacking)
                     .arg(runs.join(", "));
    }
    return notes.join("\n\n");
}

ChartData DeliveryRatioChart(const DesignPlotData& data, DeliveryRatio ratio) {
    if (data.Storms.empty()) {
        throw Error("There is no data to plot: Select a Runoff Input File from the Project Window");
    }
    if (ratio == DeliveryRatio::Pollutant && !data.HasPollutant) {
        throw Error("There is no data to plot: the results have no pollutant delivery ratios.");
    }
    constexpr std::array kXTitles = {"Filter Length (m)", "Media Spacing (cm)"};
    constexpr std::array kYTitles = {"Runoff Delivery Ratio (%)", "Sediment Delivery Ratio (%)",
                                     "Pollutant Delivery Ratio (%)"};
    const auto [lower, upper] = std::minmax(data.Range.First, data.Range.Last);
    ChartData chart{.XAxis = {kXTitles[data.Variable],
                              FixedScale(lower, upper, kAxisDivisions, kAxisDivisions)},
                    .YAxis = {kYTitles[static_cast<int>(ratio)],
                              FixedScale(0, 1, kAxisDivisions, kAxisDivisions)},
                    .ShowLegend = true};
    for (const std::vector<DesignPoint>& points : data.Storms) {
        ChartSeries series{QString("T %1").arg(chart.Series.size() + 1)};
        for (const DesignPoint& point : points) {
            if (const std::optional<double> y = RatioOf(point, ratio)) {
                series.Points.push_back({point.X, *y});
                Widen(chart.XAxis.Scale, point.X);
                Widen(chart.YAxis.Scale, *y);
            }
        }
        chart.Series.push_back(std::move(series));
    }
    return chart;
}

}  // namespace lorven::DesignRoutines

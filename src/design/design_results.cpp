#include "design/design_results.h"

#include <cmath>

#include "platform/os/error.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::DesignRoutines {
namespace {

// Lines of the file and fields of its lines, counted from 0.
enum Line { kFirstRangeLine = 2, kStormLine = 4, kBaseLine = 6, kFirstRow = 8 };
enum Field { kReturnCode, kRainfall, kVariable, kValue, kSdr = 13, kRdr, kPdr };
constexpr int kFirstAmountField = 3;

constexpr int kAxisDivisions = 4;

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

std::vector<Storm> ReadStorms(const QStringList& lines) {
    const double baseRainfall = LeadingNumber(lines.value(kBaseLine));
    std::vector<Storm> storms;
    for (const std::optional<double> amount : NumbersOf(lines[kStormLine]).mid(kFirstAmountField)) {
        if (amount) {
            storms.push_back({*amount < 0 ? baseRainfall : *amount, *amount > 0});
        }
    }
    return storms;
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
    std::vector<Storm> storms = ReadStorms(lines);
    if (!steps || std::ranges::count(storms, true, &Storm::Charted) > kMaxDesignStorms) {
        throw Error(QString("The charts take at most %1 storms of %2 steps.")
                        .arg(kMaxDesignStorms)
                        .arg(kMaxDesignSteps),
                    path);
    }

    DealRows(lines.mid(kFirstRow), data, storms);
    for (const Storm& storm : storms) {
        if (storm.Charted && !steps->empty()) {
            data.Storms.push_back(storm.Points);
            data.MissingRuns += std::max<int>(0, std::ssize(*steps) - std::ssize(storm.Points));
            data.HasPollutant &= std::ranges::all_of(
                storm.Points, [](const DesignPoint& point) { return point.Pollutant.has_value(); });
        }
    }
    return data;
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

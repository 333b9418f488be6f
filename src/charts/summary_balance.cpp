/*
 * Reads the water and sediment amounts from the summary of a run and builds two bar charts of
 * them. ReadSummaryBalance looks in each line for the labels of one table, stores the line's
 * leading number through the member pointer beside the label, and lists in Missing the amounts
 * without a readable number. Such gaps don't stop the charts from being built; Warning puts them
 * into words for the user.
 */
#include "charts/summary_balance.h"

#include <QHash>
#include <cmath>

#include "platform/os/error.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::PlotRoutines {
namespace {

// The table, the chart and Warning share these two names. Warning finds them in Missing by their
// exact text, so a separate spelling in one place would lose its remark about the delivery ratio.
constexpr const char* kSedimentIn = "Sediment In";
constexpr const char* kSedimentOut = "Sediment Out";

struct LabelledValue {
    const char* Label;
    double SummaryBalance::*Value;
    const char* Name;  ///< What the charts call it.
};

// A label may match anywhere in a line, so each has to be distinct enough to pick out its own
// line. The names are also the keys by which ReadSummaryBalance notes what it has read, so no two
// entries may share one.
constexpr LabelledValue kLabelledValues[] = {
    {"= Filter Strip Length", &SummaryBalance::FilterLength, "Filter Length"},
    {"= Mean Filter Mannings", &SummaryBalance::MeanManningN, "Mannings Roughness"},
    // The unit belongs to these labels: the file gives the same amounts in mm too.
    {"m3  = Total Rainfall", &SummaryBalance::TotalRainfall, "Rainfall"},
    {"m3  = Total Runoff from Source", &SummaryBalance::RunoffIn, "Runoff In"},
    {"m3  = Total Runoff out from Filter", &SummaryBalance::RunoffOut, "Runoff Out"},
    {"m3  = Total Infiltration in Filter", &SummaryBalance::Infiltration, "Infiltration"},
    {"= Mass Sediment Input", &SummaryBalance::SedimentIn, kSedimentIn},
    {"= Mass Sediment Output", &SummaryBalance::SedimentOut, kSedimentOut},
    {"= Mass Sediment retained", &SummaryBalance::SedimentRetained, "Sediment Retained"},
};
constexpr const char* kLastLabel = "= Effective Filter";

struct LeadingField {
    double Value;
    bool IsNumber;  ///< False for "*****" and "NaN", and for "4,55", of which only the 4 is read.
};

LeadingField ParseLeadingNumber(const QString& line, const TextFile& file) {
    const ScannedNumber number = ScanFileNumber(line);
    // An overflowing number ends the reading with an error, whereas unreadable text such as
    // "*****" goes on and is marked as no number.
    if (!std::isfinite(number.Value)) {
        throw Error("The number is too large.", file.Path(), file.LineNumber());
    }
    // The line holds a label, so something follows the number.
    const QChar next = line.trimmed().at(static_cast<qsizetype>(number.Length));
    // What follows the number decides whether it was read whole: "4.55 m3", "4.55m3" and "4.55="
    // pass, but a comma or a second decimal point shows that digits were left over.
    return {number.Value, number.Length > 0 && (next.isSpace() || next.isLetter() || next == '=')};
}

ChartData BalanceChart(const SummaryBalance& balance, const QString& yTitle,
                       std::vector<ChartBar> bars) {
    return {.Type = ChartType::Bar,
            .Title = "Filter Length=" + NumberText(balance.FilterLength) +
                     " m  Mannings Roughness=" + NumberText(balance.MeanManningN),
            .XAxis = {"Component"},
            .YAxis = {yTitle},
            .Bars = std::move(bars)};
}

}  // namespace

double SummaryBalance::SedimentDeliveryPercent() const {
    // Without incoming sediment there is nothing to divide by, and the ratio is given as 0.
    // Otherwise it is rounded to a whole percent: 1 kg out of 3 kg gives 33. In the default
    // rounding mode halves go to the even number, so 1 kg out of 8 kg, or 12.5, gives 12.
    return SedimentIn == 0 ? 0 : std::nearbyint(100 * SedimentOut / SedimentIn);
}

std::optional<QString> SummaryBalance::Warning(const QString& path) const {
    if (Missing.isEmpty()) {
        return std::nullopt;
    }
    // The text stops without a full stop because the clause about the ratio may still follow.
    QString warning = "The summary " + path + " has no readable number for: " + Missing.join(", ") +
                      ".\nWhat the charts show for these is no result of the model";
    // The ratio is worked out from these two amounts, so a gap in either makes it meaningless.
    if (Missing.contains(kSedimentIn) || Missing.contains(kSedimentOut)) {
        warning += ", and neither is the Sediment Delivery Ratio";
    }
    return warning + ". The run may have failed.";
}

SummaryBalance ReadSummaryBalance(const QString& path) {
    SummaryBalance balance;
    QHash<QString, bool> isNumber;
    for (TextFile file(path); !file.AtEnd();) {
        const QString line = file.ReadPlainLine();
        for (const auto& [label, value, name] : kLabelledValues) {
            if (line.contains(label)) {
                const LeadingField field = ParseLeadingNumber(line, file);
                // When a label turns up again, the later line replaces both the value and its
                // mark.
                balance.*value = field.Value;
                isNumber[name] = field.IsNumber;
            }
        }
        // This comes after the table has been searched, so an amount on the last line would still
        // be taken; lines below it are not read.
        if (line.contains(kLastLabel)) {
            break;
        }
    }
    for (const LabelledValue& value : kLabelledValues) {
        // A label that was not found has no entry and reads as false, so absent and unreadable
        // amounts both end up in Missing.
        if (!isNumber.value(value.Name)) {
            balance.Missing << value.Name;
        }
    }
    // Two finite amounts can still give an infinite ratio, as 1e300 kg out of 1e-300 kg would.
    if (!std::isfinite(balance.SedimentDeliveryPercent())) {
        throw Error("The sediment delivery ratio is too large.", path);
    }
    return balance;
}

ChartData WaterBalanceChart(const SummaryBalance& balance) {
    return BalanceChart(balance, "Amount (m^3)",
                        {{"Runoff In", balance.RunoffIn},
                         {"Rainfall", balance.TotalRainfall},
                         {"Infiltration", balance.Infiltration},
                         {"Runoff Out", balance.RunoffOut}});
}

ChartData SedimentBalanceChart(const SummaryBalance& balance) {
    ChartData chart = BalanceChart(balance, "Amount (kg)",
                                   {{kSedimentIn, balance.SedimentIn},
                                    {"Sediment Retained", balance.SedimentRetained},
                                    {kSedimentOut, balance.SedimentOut}});
    // The title from BalanceChart holds the filter length and roughness that both charts show; the
    // ratio is added for sediment alone.
    chart.Title +=
        "  Sediment Delivery Ratio = " + NumberText(balance.SedimentDeliveryPercent()) + '%';
    return chart;
}

}  // namespace lorven::PlotRoutines

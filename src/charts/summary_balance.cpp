#include "charts/summary_balance.h"

#include <cmath>

#include "platform/os/error.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::PlotRoutines {
namespace {

constexpr std::pair<const char*, double SummaryBalance::*> kLabelledValues[] = {
    {"= Filter Strip Length", &SummaryBalance::FilterLength},
    {"= Mean Filter Mannings", &SummaryBalance::MeanManningN},
    // The unit belongs to these labels: the file gives the same amounts in mm too.
    {"m3  = Total Rainfall", &SummaryBalance::TotalRainfall},
    {"m3  = Total Runoff from Source", &SummaryBalance::RunoffIn},
    {"m3  = Total Runoff out from Filter", &SummaryBalance::RunoffOut},
    {"m3  = Total Infiltration in Filter", &SummaryBalance::Infiltration},
    {"= Mass Sediment Input", &SummaryBalance::SedimentIn},
    {"= Mass Sediment Output", &SummaryBalance::SedimentOut},
    {"= Mass Sediment retained", &SummaryBalance::SedimentRetained},
};
constexpr const char* kLastLabel = "= Effective Filter";

double ParseLeadingNumber(const QString& line, const TextFile& file) {
    const double value = LeadingNumber(line);
    if (!std::isfinite(value)) {
        throw Error("The number is too large.", file.Path(), file.LineNumber());
    }
    return value;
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
    return SedimentIn == 0 ? 0 : std::nearbyint(100 * SedimentOut / SedimentIn);
}

SummaryBalance ReadSummaryBalance(const QString& path) {
    SummaryBalance balance;
    for (TextFile file(path); !file.AtEnd();) {
        const QString line = file.ReadPlainLine();
        for (const auto& [label, value] : kLabelledValues) {
            if (line.contains(label)) {
                balance.*value = ParseLeadingNumber(line, file);
            }
        }
        if (line.contains(kLastLabel)) {
            break;
        }
    }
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
                                   {{"Sediment In", balance.SedimentIn},
                                    {"Sediment Retained", balance.SedimentRetained},
                                    {"Sediment Out", balance.SedimentOut}});
    chart.Title +=
        "  Sediment Delivery Ratio = " + NumberText(balance.SedimentDeliveryPercent()) + '%';
    return chart;
}

}  // namespace lorven::PlotRoutines

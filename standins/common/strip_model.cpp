#include "standins/common/strip_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "standins/common/standin.h"
#include "standins/common/strip_inputs.h"

namespace lorven::standin {
namespace {

constexpr int kCellCount = 10;
constexpr int kStepCount = 400;
constexpr int kIterations = 8;
/// How long the strip is followed after the storm, s.
constexpr double kDrainingTime = 1800;

constexpr double kGravity = 9.81;         // m/s²
constexpr double kWaterViscosity = 1e-6;  // m²/s
constexpr double kMetersPerCm = 0.01;
constexpr double kKgPerM3PerGPerCm3 = 1000;
/// At this Reynolds number between the stems, eddies halve the settling.
constexpr double kStirringReynolds = 300;

enum class Between { RateHolds, RateIsLinear };

/// The integral of a series from its start up to `time`.
double AmountUntil(const Series& points, double time, Between between) {
    double amount = 0;
    for (std::size_t i = 1; i < points.size() && points[i - 1].Time < time; ++i) {
        const SeriesPoint& from = points[i - 1];
        const SeriesPoint& to = points[i];
        const double span = std::min(time, to.Time) - from.Time;
        const double rise = between == Between::RateIsLinear ? to.Rate - from.Rate : 0;
        amount += span * (from.Rate + rise * Share(span, to.Time - from.Time) / 2);
    }
    return amount;
}

double EndOf(const Series& points) {
    return points.empty() ? 0 : points.back().Time;
}

std::vector<StripCell> MakeCells(const OverlandFlowParams& flow) {
    const double length = flow.BufferLength / kCellCount;
    std::vector<StripCell> cells;
    for (int i = 0; i < kCellCount; ++i) {
        const double middle = (i + 0.5) * length;
        const auto segment = std::find_if(flow.Segments.begin(), flow.Segments.end() - 1,
                                          [&](const Segment& s) { return s.Distance >= middle; });
        cells.push_back({(i + 1) * length, segment->Roughness, segment->Slope});
    }
    return cells;
}

/// The depth that a ponded soil takes in during `duration`: Green-Ampt, at the step's midpoint.
double InfiltrationCapacity(const SoilParams& soil, double infiltrated, double duration) {
    const double deficit = std::max(soil.SatWaterContent - soil.InitWaterContent, 0.0);
    const double gravity = soil.SatConductivity * duration;
    const double half = gravity / 2 - infiltrated;
    return half + std::sqrt(half * half +
                            2 * gravity * (soil.WettingFrontSuction * deficit + infiltrated));
}

/// The depth h that stays of `water` when drain * h^(5/3) runs off, by Newton's method.
double DepthAfterDraining(double water, double drain) {
    double depth = std::min(water, std::pow(water / drain, 0.6));
    for (int i = 0; i < kIterations / 2; ++i) {
        const double rate = drain * std::cbrt(depth * depth);
        depth -= (depth * (1 + rate) - water) / (1 + rate * 5 / 3);
    }
    return std::clamp(depth, 0.0, water);
}

/// Stokes' law, in m/s.
double FallVelocity(double diameterCm, double density) {
    return kGravity * (density - 1) * std::pow(diameterCm * kMetersPerCm, 2) /
           (18 * kWaterViscosity);
}

/// The share of the suspended sediment that a flow of `unitFlow` m²/s carries through the grass,
/// after `retained` kg have settled in it.
double ShareCarriedThrough(const ProjectModel& model, double slope, double unitFlow,
                           double retained) {
    const OverlandFlowParams& strip = model.OverlandFlow;
    const VegetationParams& grass = model.Vegetation;
    const SedimentParams& sediment = model.Sediment;
    const double spacing = grass.StemSpacing * kMetersPerCm;
    const double height = grass.GrassHeight * kMetersPerCm;

    const double bulkDensity =
        sediment.ParticleDensity * kKgPerM3PerGPerCm3 * (1 - sediment.DepositPorosity);
    const double deposit = retained / bulkDensity / (strip.StripWidth * strip.BufferLength);
    const double roughness = std::lerp(grass.GrassManningN / std::cbrt(kMetersPerCm),
                                       grass.BareManningN, deposit / (deposit + height));

    // The water runs in narrow channels between the stems.
    const auto radius = [&](double depth) { return spacing * depth / (spacing + 2 * depth); };
    double depth = spacing;
    for (int i = 0; i < kIterations; ++i) {
        depth = unitFlow * roughness / (std::sqrt(slope) * std::pow(radius(depth), 2.0 / 3));
    }
    const double reynolds = unitFlow / depth * radius(depth) / kWaterViscosity;
    const double calm = height / (height + deposit + depth) / (1 + reynolds / kStirringReynolds);

    // Hazen's settling tank, once for the fine and once for the coarse particles.
    const auto carried = [&](double diameterCm) {
        const double fall = FallVelocity(diameterCm, sediment.ParticleDensity);
        return 1 / (1 + calm * fall * strip.BufferLength / unitFlow);
    };
    return std::lerp(carried(sediment.MedianDiameter * 3 / 4),
                     carried(sediment.MedianDiameter + kCoarseDiameterCm), sediment.CoarseFraction);
}

/// The water and the sediment that are on the strip at one moment, and the totals up to then.
class Strip {
public:
    Strip(const ProjectModel& model, double stepDuration)
        : model_(model),
          duration_(stepDuration),
          area_(model.OverlandFlow.StripWidth * model.OverlandFlow.BufferLength),
          depths_(kCellCount),
          result_{.Cells = MakeCells(model.OverlandFlow)} {
        for (const StripCell& cell : result_.Cells) {
            meanSlope_ += cell.Slope / kCellCount;
        }
    }

    /// Takes in all that has come by the time `end`.
    void Advance(double end) {
        const double rain =
            AmountUntil(model_.Rainfall.Points, end, Between::RateHolds) * area_ - result_.Rainfall;
        const double inflow =
            AmountUntil(model_.Runoff.Points, end, Between::RateIsLinear) - result_.RunoffIn;
        StripStep step{.Time = end - duration_ / 2,
                       .Rainfall = std::max(rain, 0.0) / duration_,
                       .Inflow = std::max(inflow, 0.0) / duration_};
        RouteWater(step);
        RouteSediment(step);

        result_.Rainfall += step.Rainfall * duration_;
        result_.RunoffIn += step.Inflow * duration_;
        result_.Infiltration += step.Infiltration * duration_;
        result_.RunoffOut += step.Outflow * duration_;
        result_.SedimentIn += step.SedimentIn * duration_;
        result_.SedimentOut += step.SedimentOut * duration_;
        result_.Steps.push_back(step);
    }

    /// The puddles that are left soak in, and what they hold settles.
    StripResult Finish() {
        result_.Infiltration += StoredWater();
        result_.SedimentRetained += suspended_;
        return std::move(result_);
    }

private:
    double StoredWater() const {
        return std::accumulate(depths_.begin(), depths_.end(), 0.0) * area_ / kCellCount;
    }

    void RouteWater(StripStep& step) {
        const double cellArea = area_ / kCellCount;
        const double cellLength = model_.OverlandFlow.BufferLength / kCellCount;
        double passedOn = step.Inflow * duration_ / cellArea;
        for (int i = 0; i < kCellCount; ++i) {
            StripCell& cell = result_.Cells[i];
            double water = depths_[i] + passedOn + step.Rainfall * duration_ / area_;
            const double soaked =
                std::min(water, InfiltrationCapacity(model_.Soil, cell.Infiltrated, duration_));
            water -= soaked;
            cell.Infiltrated += soaked;
            step.Infiltration += soaked * cellArea / duration_;

            const double running = std::max(water - model_.Soil.MaxSurfaceStorage, 0.0);
            const double drain = std::sqrt(cell.Slope) / cell.Roughness * duration_ / cellLength;
            passedOn = running - DepthAfterDraining(running, drain);
            depths_[i] = water - passedOn;
            cell.PeakDepth = std::max(cell.PeakDepth, depths_[i]);
        }
        step.Outflow = passedOn * cellArea / duration_;
    }

    /// Sediment is mixed through all the water, and leaves the strip only with the outflow.
    void RouteSediment(StripStep& step) {
        step.SedimentIn = step.Inflow * model_.Sediment.SedimentConc * kKgPerM3PerGPerCm3;
        suspended_ += step.SedimentIn * duration_;
        const double leaving = (step.Outflow + step.Infiltration) * duration_;
        const double concentration = Share(suspended_, StoredWater() + leaving);
        if (step.Outflow > 0) {
            const double unitFlow =
                (step.Inflow + step.Outflow) / 2 / model_.OverlandFlow.StripWidth;
            step.SedimentOut =
                concentration * step.Outflow *
                ShareCarriedThrough(model_, meanSlope_, unitFlow, result_.SedimentRetained);
        }
        suspended_ = std::max(suspended_ - concentration * leaving, 0.0);
        result_.SedimentRetained += concentration * leaving - step.SedimentOut * duration_;
    }

    const ProjectModel& model_;
    double duration_;
    double area_;
    double meanSlope_ = 0;
    std::vector<double> depths_;
    double suspended_ = 0;
    StripResult result_;
};

}  // namespace

StripResult SimulateStrip(const ProjectModel& model) {
    CheckStripInputs(model);
    const double end =
        std::max(EndOf(model.Rainfall.Points), EndOf(model.Runoff.Points)) + kDrainingTime;
    Strip strip(model, end / kStepCount);
    for (int step = 1; step <= kStepCount; ++step) {
        strip.Advance(end * step / kStepCount);
    }
    return strip.Finish();
}

}  // namespace lorven::standin

#pragma once

#include "engine/analysis_params.h"
#include "engine/batch.h"

namespace lorven {

/// The numbers are those of the result file.
enum class Distribution { NotVaried = -1, Normal, LogNormal, Triangular, Uniform };

/// How one parameter is drawn.
struct ParamDistribution {
    Distribution Code = Distribution::NotVaried;
    /// Normal and LogNormal: mean, standard deviation. Triangular: peak, minimum, maximum.
    /// Uniform: minimum, maximum.
    std::array<double, 3> Params{};

    bool Varied() const { return Code != Distribution::NotVaried; }
    bool operator==(const ParamDistribution&) const = default;
};

/// What the set-up windows ask of a Monte-Carlo batch.
struct UncertaintyPlan {
    std::array<ParamDistribution, kParamCount> Distributions;
    /// The numbers as typed; the driver rounds and checks them, and takes the larger.
    double KzSampleCount = 0;
    double LorvenSampleCount = 0;
    bool WriteLog = false;  ///< Notes every step in LogFile.Log.
};

namespace ExecRun {

/// Asks for the result file, then runs both models on the base values and on every sample. With
/// no parameter varied it returns without asking. A cancelled simulation still gets its row.
void RunUncertaintyKzLorven(const Batch& batch, const UncertaintyPlan& plan);
/// The same for the filter strip alone, with its four parameters and its own sample count.
void RunUncertaintyLorvenOnly(const Batch& batch, const UncertaintyPlan& plan);

}  // namespace ExecRun
}  // namespace lorven

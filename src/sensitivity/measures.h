#pragma once

#include <span>
#include <vector>

namespace lorven::Sensitivity {

/// How strongly an output y answers to an input x.
enum class Measure {
    RelativeBase,  ///< dy/dx times x/y of the base run.
    Absolute,      ///< dy/dx
    Relative,      ///< dy/dx times x/y of the step itself.
};

/// The measure at every step of a sweep, from central differences and one-sided ones at the two
/// ends. `x` and `y` begin with the base run, which gets no value. A step at which the measure is
/// undefined repeats the step before it; the first then has 0.
std::vector<double> SensitivitySeries(Measure measure, std::span<const double> x,
                                      std::span<const double> y);

}  // namespace lorven::Sensitivity

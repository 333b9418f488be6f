#pragma once

#include <QString>
#include <array>

#include "engine/step_range.h"

namespace lorven {

inline constexpr int kMaxDesignStorms = 25;
inline constexpr int kMaxDesignSteps = 200;

/// What a design varies. The numbers are those of the results file.
enum DesignVariable : int {
    kFilterLength,  ///< m.
    kMediaSpacing,  ///< cm.
};
inline constexpr std::array kDesignVariables = {kFilterLength, kMediaSpacing};

/// As a storm's amount or duration: that of the base project.
inline constexpr double kAsBaseStorm = -1;

/// A checked plan of design runs.
struct DesignSetup {
    double StormDuration = kAsBaseStorm;  ///< h.
    std::vector<double> StormAmounts;     ///< mm.
    /// By DesignVariable. One that isn't varied has its base value at both ends and no increment.
    std::array<StepRange, kDesignVariables.size()> Ranges;
    QString DesignCsvPath;  ///< The results file, by its name in the project directory.
};

/// The captions by which the set-up window and its messages call the boxes.
namespace design_captions {
inline constexpr const char* kDuration = "Design Storm Duration (hrs)";
inline constexpr const char* kStormValues = "Design Storm Specific Values";
inline constexpr const char* kStormRange = "Design Storm Range";
inline constexpr std::array kReturnPeriods = {"1", "2", "5", "10", "25", "50", "100"};
inline constexpr std::array kStormRangeBoxes = {"Start (mm)", "End (mm)", "Inc (mm)"};
inline constexpr std::array kVariables = {"VFS Length (m)", "Grass/Veg. Media Spacing (cm)"};
inline constexpr std::array kRangeBoxes = {"Lower", "Upper", "Increment"};
}  // namespace design_captions

/// The boxes of the set-up window, as typed.
struct DesignEntries {
    enum class Storms { Base, SpecificValues, Range };
    /// First value, last value, increment.
    using RangeTexts = std::array<QString, 3>;
    struct Variable {
        bool Varied = false;
        RangeTexts Range;
        QString Base;
    };

    Storms StormChoice = Storms::Base;
    QString Duration;
    std::array<QString, design_captions::kReturnPeriods.size()> ReturnPeriodAmounts;
    RangeTexts StormRange;
    std::array<Variable, kDesignVariables.size()> Variables;
    QString ResultsName;
};

/// Throws, naming the box, when an entry that the design needs can't be used.
DesignSetup MakeDesignSetup(const DesignEntries& entries);

}  // namespace lorven

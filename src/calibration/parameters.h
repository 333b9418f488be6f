#pragma once

#include <QString>
#include <span>

// The parameters of the filter-strip model that a calibration can change or fit.
namespace lorven {

/// What a calibration is fitted to. A hydrograph fits the flow module, a sedigraph the sediment
/// module.
enum class CalibrationKind { Hydrograph, Sedigraph };

struct CalibrationParameter {
    const char* Symbol;                   ///< The model's name for it.
    const char* Label;                    ///< Beside its row in the set-up window.
    const char* Comment;                  ///< After its value in inverse.cfg.
    const char* IdleComment = Comment;    ///< Instead, when the other module is calibrated.
    const char* FittedComment = Comment;  ///< Instead, after a pair of limits.
};

/// The parameters of one module, in the order of the window's rows and of the file's lines.
std::span<const CalibrationParameter> CalibrationParameters(CalibrationKind kind);

/// Beside the set-up window's box that names the measured series.
const char* MeasuredFileLabel(CalibrationKind kind);

inline constexpr int kCoarseRow = 4;    ///< COARSE among the sediment parameters.
inline constexpr int kDiameterRow = 7;  ///< DP
inline constexpr int kDensityRow = 8;   ///< SG

enum class RowChoice { No, Change, Calibrate };

/// What a box of a parameter row holds while it is empty.
inline constexpr const char* kEmptyBox = " ";

/// What the user has chosen for one parameter, with the boxes as typed.
struct RowSetting {
    RowChoice Choice = RowChoice::No;
    QString New = kEmptyBox;
    QString Min = kEmptyBox;
    QString Max = kEmptyBox;
};

}  // namespace lorven

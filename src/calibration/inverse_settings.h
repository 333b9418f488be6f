#pragma once

#include <QString>

namespace lorven {

/// How the calibrator is to run. Both kinds of calibration share one set.
struct InverseSettings {
    QString FittedParamName = "fittedparam";  ///< The fitted-parameter file, without ".out".
    bool PlotInverseSim = true;
    bool ConstrainNms = false;  ///< Keeps the calibrator's local search inside the limits.
    int InverseIterations = 0;  ///< 0 lets the calibrator choose.
};

/// The iteration count that the text gives. Throws, naming the box, when it gives none.
int ParseIterations(const QString& text);

/// The name of the fitted-parameter file. Throws unless `baseName` is a plain file name: a run
/// empties this file, so it must not lead out of the inverse folder.
QString FittedParamFileName(const QString& baseName);

}  // namespace lorven

#pragma once

#include <QByteArray>
#include <vector>

#include "charts/labelled_chart.h"

// Small result files of the batches, and a way to look at the charts made from them.
namespace lorven::test {

/// A row in which every input is `x` and the filter's sediment is `y`, from a source sediment of
/// 100 kg. All runoffs are 0.
QByteArray ResultRow(double x, double y, int returnCode = 0);

/// A .sen file for a range of 0.5 to 1 by 0.1, with 52.54 mm of rain on a strip of 8.655 m.
QByteArray SensitivityFile(int param, const std::vector<ChartPoint>& runs);
/// A Monte-Carlo file for the same storm and strip; `codes` holds eight or the last four.
QByteArray UncertaintyFile(const std::vector<int>& codes, const std::vector<ChartPoint>& runs);

QStringList LabelTexts(const LabelledChart& chart);

}  // namespace lorven::test

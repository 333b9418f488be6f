#pragma once

#include <QStringList>

#include "charts/labelled_chart.h"

// What must hold for anything that a reader has accepted. A breach throws std::logic_error.

namespace lorven::fuzz {

void Require(bool holds, const QString& fault);

/// No "nan" or "inf" stands in the texts.
void CheckTexts(const QStringList& texts);

/// The chart can be scaled and cut to its frame, and its texts and tick numbers pass CheckTexts.
void CheckChart(const ChartData& chart);
void CheckChart(const LabelledChart& chart);

}  // namespace lorven::fuzz

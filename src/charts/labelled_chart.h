#pragma once

#include "platform/chart_data.h"

namespace lorven {

struct ChartLabel {
    QString Name;  ///< The name of the control that shows the text.
    QString Text;
};

/// A chart of an analysis with the figures that stand beside it.
struct LabelledChart {
    QString Caption;
    ChartData Chart;
    std::vector<ChartLabel> Labels;  ///< From the top down; the first is the heading.
};

}  // namespace lorven

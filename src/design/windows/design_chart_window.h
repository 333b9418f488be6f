#pragma once

#include "charts/windows/plot_window.h"
#include "design/design_results.h"

namespace lorven {

inline constexpr int kDesignHelpTopic = 35;

/// Charts one delivery ratio of a design results file at a time.
class DesignChartWindow : public PlotWindow {
public:
    static constexpr const char* kName = "frmpltDesign2";

    /// `results`, and the stamps of the file that they were read `from`, must outlive the window;
    /// each chart shows what they hold by then.
    DesignChartWindow(Desktop& desktop, const DesignPlotData& results, const FileStamps& from);

    /// Shows the window at its usual size, with the runoff ratios.
    void Open();
    /// The results have been replaced: the window is put away, and offers the pollutant chart only
    /// if they have pollutant ratios.
    void TakeNewResults();

private:
    void Plot(DeliveryRatio ratio);
    void PlotDesignRdr();

    const DesignPlotData& results_;
    const FileStamps& from_;
    QPushButton* pollutant_;
};

}  // namespace lorven

#pragma once

#include "platform/ui/chart_control.h"
#include "platform/ui/desktop.h"

// The dialogs behind "Edit Plot". Each exists once, and turns to the chart it was last opened for.
namespace lorven::PlotRoutines {

/// "Graph Parameters": the titles and both scales of an XY chart.
void OpenGraphEditor(Desktop& desktop, ChartControl& chart);
/// "Chart Parameters": the titles and the Y scale of a bar chart.
void OpenChartEditor(Desktop& desktop, ChartControl& chart);

/// Closes the dialog that works on the chart, if one does. Called before a chart is replaced or
/// closed, since the dialog would put the old titles and scales on the new data.
void CloseEditorOf(Desktop& desktop, const ChartControl& chart);
/// Lets the dialog that works on the chart, if one does, go on with the chart's new data, which
/// kept the titles and scales that the dialog set: Cancel then brings back the saved settings on
/// the new data.
void KeepEditorOf(Desktop& desktop, const ChartControl& chart);

}  // namespace lorven::PlotRoutines

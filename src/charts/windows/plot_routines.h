#pragma once

#include "charts/windows/plot_window.h"
#include "project/records.h"

// The five chart windows of a project, and what draws into them. `owner` is the name of the editor
// that the chart belongs to, which may be loaded and unloaded while the chart is open.
namespace lorven::PlotRoutines {

enum class PlotKind { Hyetograph, Hydrograph, SegmentProfile, WaterBalance, SedimentBalance };

/// Brings the window to the front; one that had to be loaded has an empty chart.
PlotWindow& ShowPlotWindow(Desktop& desktop, const QString& owner, PlotKind kind);
/// Brings both balance windows to the front, in their normal state and size.
void ShowBalanceWindows(Desktop& desktop, const QString& owner);

/// An editor's table as it stands whenever it is called. The editor calls it no more once it
/// is gone, so it may refer to the editor.
template <class Table>
using TableOf = std::function<Table()>;

/// These show their window and draw an editor's table, or say that it is empty. The table shows
/// what the editor shows, so the chart is `madeFrom` the files that the editor follows, and goes
/// when someone else changes them. When the editor saves, the chart is drawn anew from the table
/// where it stands, for it holds what was saved.
void PlotIrnHyetograph(Desktop& desktop, const QString& owner, const TableOf<Series>& rainfall,
                       DrawnFrom madeFrom);
void PlotIroHydrograph(Desktop& desktop, const QString& owner, const TableOf<Series>& runoff,
                       DrawnFrom madeFrom);
void PlotSegmentProfile(Desktop& desktop, const QString& owner,
                        const TableOf<std::vector<Segment>>& segments, DrawnFrom madeFrom);

/// These ask for a file of the project directory and draw it; the project isn't changed.
void PlotRain(Desktop& desktop, const QString& owner, const QString& projectDir);
void PlotRunoff(Desktop& desktop, const QString& owner, const QString& projectDir);
void PlotBalanceCharts(Desktop& desktop, const QString& owner, const QString& projectDir);

}  // namespace lorven::PlotRoutines

/*
 * Opens the plot windows and draws into them, from two kinds of source. The functions that take a
 * table draw what an editor holds at the moment and leave a Redraw function behind, so that the
 * chart can follow the editor's own writes. PlotRain, PlotRunoff and PlotBalanceCharts ask for a
 * file instead, stamp it, read it and draw it with no Redraw. Name, caption and chart type of each
 * window come from one table of forms, indexed by the plot kind.
 */
#include "charts/windows/plot_routines.h"

#include "charts/plot_data.h"
#include "charts/summary_balance.h"
#include "platform/os/error.h"
#include "platform/os/paths.h"
#include "project/series_files.h"
#include "project/text_file.h"

namespace lorven::PlotRoutines {
namespace {

constexpr const char* kCopyPlot = "Copy Plot to Clipboard";
constexpr QSize kBalanceSize = TwipsSize(7000, 5100);
constexpr QSize kHyetographSize = TwipsSize(6792, 4872);

// In the order of PlotKind.
constexpr PlotWindowForm kForms[] = {
    {"frmplthyet", "Hyetograph", TwipsSize(6810, 4545), "chthyet", kCopyPlot},
    {"frmplthyd", "Hydrograph", TwipsSize(7000, 5100), "chthyd", kCopyPlot},
    {"frmpltseg", "Segment Property Plot", TwipsSize(7215, 4545), "chtSegProp", kCopyPlot},
    {.Name = "frmPlotHydro",
     .Caption = "Water Balance",
     .Size = TwipsSize(6810, 4545),
     .ChartName = "chtHydrology",
     .Type = ChartType::Bar},
    {.Name = "frmPlotSed",
     .Caption = "Sediment Balance",
     .Size = kBalanceSize,
     .ChartName = "chtSediment",
     .Type = ChartType::Bar},
};

// The kind is used as the index with no range check, so a new kind needs its row at the same
// position in kForms.
const PlotWindowForm& FormOf(PlotKind kind) {
    return kForms[static_cast<int>(kind)];
}

/// A new window is created at `size`, because the desktop finds it a place by its size.
PlotWindow& LoadHidden(Desktop& desktop, const QString& owner, PlotKind kind, QSize size) {
    // A copy, since the size is changed for this one call and the table is constant.
    PlotWindowForm form = FormOf(kind);
    form.Size = size;
    // Has to be asked before the load, after which the window is found in either case. A
    // hydrograph window that was already open thus stays where the user put it.
    const bool isNew = desktop.Find(form.Name) == nullptr;
    auto& window = desktop.LoadHiddenAs<PlotWindow>(form.Name, desktop, form, owner);
    if (isNew && kind == PlotKind::Hydrograph) {
        window.move(TwipsPoint(15, 15));
    }
    return window;
}

PlotWindow& ShowAtSize(Desktop& desktop, const QString& owner, PlotKind kind, QSize size) {
    PlotWindow& window = LoadHidden(desktop, owner, kind, size);
    // A window that was already loaded still has its former size, as the form's size counts only
    // for a new one.
    window.SetSize(size);
    window.Show();
    return window;
}

void SayNoData(Desktop& desktop, const QString& advice) {
    desktop.Prompt().Message("There is no data to plot: " + advice);
}

/// Draws an editor's table into the window, or says that it is empty. When the editor writes the
/// table itself, the chart is drawn anew from it where it stands, or goes once the table is empty.
template <class Table, class Chart>
void DrawTable(Desktop& desktop, PlotWindow& window, const TableOf<Table>& table,
               const Chart& chartOf, DrawnFrom madeFrom, const QString& noData) {
    // The callers have already shown the window at this point, so an empty table gives a message
    // beside a window in which nothing new is drawn.
    const Table points = table();
    if (points.empty()) {
        SayNoData(desktop, noData);
        return;
    }
    // The window owns what follows its files, so it outlives this.
    madeFrom.Redraw = [&window, table, chartOf] {
        // The table is read anew, as the points drawn first are out of date by now. This runs
        // after DrawTable has returned, so table and chartOf are captured by value; captured by
        // reference, they would dangle.
        const Table saved = table();
        if (saved.empty()) {
            window.Unload();
            return false;
        }
        return window.Redraw(chartOf(saved));
    };
    window.Draw(chartOf(points), std::move(madeFrom));
}

struct SeriesFile {
    QString DisplayName;
    Series Points;
    FileStamps Stamps;
};

/// Asks for a series file and reads its points. Gives nothing when there is nothing to draw.
std::optional<SeriesFile> PickSeries(Desktop& desktop, const FileRequest& request,
                                     const QString& routine,
                                     std::optional<QString> (*read)(const QString&, Series&)) {
    const std::optional<QString> path = desktop.Prompt().OpenFileUpTo(kMaxPickedFileBytes, request);
    // A cancelled prompt and a name without a file are treated alike, with no message.
    if (!path || !FileExists(*path)) {
        return std::nullopt;
    }
    // Stamped before the read. If the file is written in between, the stamps no longer match it
    // and the change shows; stamped afterwards, the old points would pass for the new contents.
    FileStamps stamps = StampFiles({*path});
    Series points;
    std::optional<QString> warning;
    try {
        warning = read(*path, points);
    } catch (const Error&) {
        // Replaces the reader's own error text with one that names the routine and the file.
        throw Error(routine + ": Can't open file: " + *path);
    }
    if (points.empty()) {
        // The reader's warning, if there is one, tells more than the general text. It is used up
        // here, so the user gets one message and not two.
        SayNoData(desktop, warning.value_or("The file " + *path + " holds no points."));
        return std::nullopt;
    }
    if (warning) {
        desktop.Prompt().Message(*warning, MessageIcon::Warning);
    }
    return SeriesFile{SeriesDisplayName(*path), std::move(points), std::move(stamps)};
}

}  // namespace

// Leaves the size of a window that is already loaded alone, whereas ShowAtSize sets it each time.
PlotWindow& ShowPlotWindow(Desktop& desktop, const QString& owner, PlotKind kind) {
    PlotWindow& window = LoadHidden(desktop, owner, kind, FormOf(kind).Size);
    window.Show();
    return window;
}

void ShowBalanceWindows(Desktop& desktop, const QString& owner) {
    ShowAtSize(desktop, owner, PlotKind::SedimentBalance, kBalanceSize);
    ShowAtSize(desktop, owner, PlotKind::WaterBalance, kBalanceSize);
}

void PlotIrnHyetograph(Desktop& desktop, const QString& owner, const TableOf<Series>& rainfall,
                       DrawnFrom madeFrom) {
    DrawTable(
        desktop, ShowAtSize(desktop, owner, PlotKind::Hyetograph, kHyetographSize), rainfall,
        [](const Series& points) { return HyetographChart(points, "Rainfall (m^3 * 10^6/s)"); },
        std::move(madeFrom), "Select a Hyetograph Input File from the Project Window");
}

void PlotIroHydrograph(Desktop& desktop, const QString& owner, const TableOf<Series>& runoff,
                       DrawnFrom madeFrom) {
    DrawTable(
        desktop, ShowAtSize(desktop, owner, PlotKind::Hydrograph, TwipsSize(6840, 5028)), runoff,
        [](const Series& points) { return HydrographChart(points, "Runoff (m^3/s * 10^6)"); },
        std::move(madeFrom), "Select a Runoff Input File from the Project Window");
}

void PlotSegmentProfile(Desktop& desktop, const QString& owner,
                        const TableOf<std::vector<Segment>>& segments, DrawnFrom madeFrom) {
    // SegmentProfileChart needs only the segments, so it is passed as it is. The two plots above
    // need a lambda to add their axis text.
    DrawTable(desktop, ShowAtSize(desktop, owner, PlotKind::SegmentProfile, TwipsSize(7455, 4992)),
              segments, SegmentProfileChart, std::move(madeFrom), "Fill in the Table First!");
}

void PlotRain(Desktop& desktop, const QString& owner, const QString& projectDir) {
    std::optional<SeriesFile> file = PickSeries(
        desktop, {JoinPath(projectDir, "inputs"), "*.irn", "(KZ Hyetographs) *.irn | *.irn"},
        "PlotRain", fileio::ReadIrnPoints);
    if (!file) {
        return;
    }
    // The old window goes only now that there are points to draw, so a cancelled prompt or an
    // unreadable file leaves it alone. The new one starts without the Redraw of a table drawn
    // earlier.
    desktop.Unload(FormOf(PlotKind::Hyetograph).Name);
    PlotWindow& window = ShowAtSize(desktop, owner, PlotKind::Hyetograph, kHyetographSize);
    window.Draw(HyetographChart(file->Points, "Rainfall (m^3/s *10^6) "), std::move(file->Stamps),
                "Rainfall Hyetograph: " + file->DisplayName);
    // Comes after the load, so it overrides the place that the desktop found.
    window.move(TwipsPoint(5, 5));
}

void PlotRunoff(Desktop& desktop, const QString& owner, const QString& projectDir) {
    std::optional<SeriesFile> file = PickSeries(
        desktop, {JoinPath(projectDir, "inputs"), "*.iro", "(KZ Hydrographs) *.iro | *.iro"},
        "PlotRunoff", fileio::ReadIroPoints);
    if (!file) {
        return;
    }
    desktop.Unload(FormOf(PlotKind::Hydrograph).Name);
    // The window was just unloaded, so it is new here: it gets the size in its form, 7000 by 5100
    // twips, and LoadHidden moves it to 15, 15.
    PlotWindow& window = ShowPlotWindow(desktop, owner, PlotKind::Hydrograph);
    window.Draw(HydrographChart(file->Points, "Runoff (m3/s *10^6) "), std::move(file->Stamps),
                "Runoff Hydrograph: " + file->DisplayName);
}

void PlotBalanceCharts(Desktop& desktop, const QString& owner, const QString& projectDir) {
    const std::optional<QString> path = desktop.Prompt().OpenFileUpTo(
        kMaxPickedFileBytes,
        {.Folder = JoinPath(projectDir, "output"), .Filter = "(Summary Files) *.osp | *.osp"});
    if (!path) {
        return;
    }
    // A run that writes the summary again puts both charts away.
    const FileStamps stamps = StampFiles({*path});
    // Read before either window is touched: if this throws, the charts on screen stay as they are.
    const SummaryBalance balance = ReadSummaryBalance(*path);
    const auto draw = [&](PlotKind kind, QSize size, const ChartData& chart) {
        // The stamps are copied, not moved, because both windows follow the same file.
        ShowAtSize(desktop, owner, kind, size)
            .Draw(chart, stamps, "Summary File: " + BareFileName(*path));
    };
    draw(PlotKind::WaterBalance, TwipsSize(6924, 4848), WaterBalanceChart(balance));
    draw(PlotKind::SedimentBalance, kBalanceSize, SedimentBalanceChart(balance));
    // Comes last, when both charts are drawn. The values it names were drawn as 0, which the user
    // could otherwise take for results.
    if (const std::optional<QString> warning = balance.Warning(*path)) {
        desktop.Prompt().Message(*warning, MessageIcon::Warning);
    }
}

}  // namespace lorven::PlotRoutines

/*
 * Lays the menus out as a flat table and turns it into nested Qt menus in a single pass. An
 * entry's depth and its place in the table decide which menu it lands in, so moving a line can
 * move it to another menu. Entries take their table name as object name, by which
 * MainWindow::Action finds them later; no handler is connected here.
 */
#include "workbench/windows/menu_tree.h"

#include <QMenuBar>
#include <array>

namespace lorven {
namespace {

enum Kind { kItem, kDisabledItem, kMenu, kSeparator };

/// An entry belongs to the nearest menu above it that is one level less deep.
struct Entry {
    int Depth;
    // MainWindow::Action looks this up exactly as spelled and aborts on an unknown name, so
    // renaming an entry means renaming it at its users too. Names have to be unique, since the
    // lookup returns a single match.
    const char* Name;
    const char* Caption;
    // Left out in the table for a plain, enabled item.
    Kind Is = kItem;
};

constexpr auto kEntries = std::to_array<Entry>({
    {0, "mnuFile", "&File", kMenu},
    {1, "mnuNewKZProj", "New Source Area (KZ) Project"},
    {1, "mnuOpenKZProj", "Open Source Area (KZ) Project"},
    {1, "mnuSaveKZprj", "Save Source Area (KZ) Project As ...", kDisabledItem},
    {1, "mnusep20", "", kSeparator},
    {1, "mnuNew", "&New Filter Strip Project"},
    {1, "mnuOpen", "&Open Filter Strip Project"},
    {1, "mnuSaveAs", "&Save Filter Strip Project As ...", kDisabledItem},
    {1, "mnusep13", "", kSeparator},
    {1, "mnuExit", "&Exit"},

    {0, "mnuKZ", "Source_Area_(&KZ)", kMenu},
    {1, "mnuExecution", "Execution", kMenu},
    {2, "mnuKZExecCurrent", "Current Source Area (KZ) Project", kDisabledItem},
    {2, "mnuExecKZDisk", "Source Area (KZ) Project From Disk"},
    {2, "mnuExecKZBatch", "Batch of Source Area (KZ) Projects"},
    {1, "mnusep10", "", kSeparator},
    {1, "mnuKZOut", "Outputs", kMenu},
    {2, "mnuKZOutViewer", "Source Area (KZ) Output Viewer"},
    {2, "mnupltKZhyet", "Plot Source Area (KZ) Hyetograph"},
    {2, "mnupltKZhyd", "Plot Source Area (KZ) Hydrograph"},

    {0, "mnuLorven", "Filter_Strip_(&VFS)", kMenu},
    {1, "mnuVfsExec", "&Execution", kMenu},
    {2, "mnuExecCurrentProj", "Current Filter Strip Project", kDisabledItem},
    {2, "mnuExecProjDisk", "Filter Strip Project From Disk"},
    {2, "mnuExecProjBatch", "Batch of Filter Strip Projects"},
    {2, "mnusep1", "", kSeparator},
    {2, "mnuOpenExec", "Open Execution Panel"},
    {1, "separator", "", kSeparator},
    {1, "mnuOutputs", "Outputs", kMenu},
    {2, "mnuOutView", "Filter Strip Output Viewer"},
    {2, "mnuGraphResults", "Graph Results", kMenu},
    {3, "mnuPlotHydro", "Hydrology/Sediment Balances"},
    {3, "mnuPlotSed", "Other ???", kDisabledItem},

    {0, "mnuDesign", "&Design", kMenu},
    {1, "mnuSetVFSDesign", "Set Parameters"},
    {1, "mnuDesignResults", "View Results"},

    {0, "mnuSensitiivity", "&Sensitivity", kMenu},
    {1, "mnuSetSens1", "Local Sensitivity", kMenu},
    {2, "mnuLorvSensParam", "Filter Strip only"},
    {2, "mnuSensParam", "Source Area (KZ) and Filter Strip "},
    {2, "mnuSensAnalysis", "Analysis"},
    {1, "mnuGlobalSen", "Global Sensitivity"},

    {0, "mnuUncertainity", "Un&certainty", kMenu},
    {1, "mnuUncert", "Local Uncertainty", kMenu},
    {2, "mnuUncertlorv", "Filter Strip only"},
    {2, "mnuUncertKzLorv", "Source Area (KZ) and Filter Strip "},
    {2, "mnuUncAnalysis", "Analysis"},
    {1, "mnuGlobalUnc", "Global Uncertainty"},

    {0, "mnuInverse", "&Calibration", kMenu},
    {1, "mnuInvFlow", "Hydrograph"},
    {1, "mnuInvSediment", "Sedigraph"},

    {0, "mnuChgIni", "&Options"},
    {0, "mnuWindow", "&Window", kMenu},

    {0, "mnuHelp", "&Help", kMenu},
    {1, "mnuHelpUsing", "&Using the Editor"},
    {1, "mnusep2", "", kSeparator},
    {1, "mnuAbout", "&About this Program"},
});

}  // namespace

void BuildMenuTree(QMenuBar& bar) {
    // The open menus from the bar down to the innermost: index n holds the parent for entries of
    // depth n.
    QList<QWidget*> parents{&bar};
    for (const Entry& entry : kEntries) {
        // Closes the menus that are as deep as this entry or deeper. After the items of
        // mnuExecution the list holds three widgets; mnusep10, with depth 1, cuts it to two, so
        // the separator lands in mnuKZ. A depth that skips a level would instead pad the list with
        // null pointers, and adding the action below would crash.
        parents.resize(entry.Depth + 1);
        QWidget* parent = parents.last();
        QAction* action = nullptr;
        if (entry.Is == kMenu) {
            // The constructor only makes the parent the owner; the menu becomes visible in it
            // through the addAction that ends the loop.
            auto* menu = new QMenu(entry.Caption, parent);
            action = menu->menuAction();
            parents << menu;
        } else {
            action = new QAction(entry.Caption, parent);
        }
        action->setObjectName(entry.Name);
        action->setSeparator(entry.Is == kSeparator);
        action->setEnabled(entry.Is != kDisabledItem);
        parent->addAction(action);
    }
}

}  // namespace lorven

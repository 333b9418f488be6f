#include "editors/windows/execution_panel.h"

#include "editors/windows/kz_project_editor.h"
#include "editors/windows/launchers.h"
#include "editors/windows/project_editor.h"

namespace lorven {

ExecutionPanel::ExecutionPanel(Workbench& bench)
    : ChildWindow(bench.Desk(), "Lorven Execution Window", TwipsSize(5475, 4290)) {
    QLabel* title = MakeLabel("Lorven Execution", "lblExecForm", {.PointSize = 12, .Bold = true});
    title->setAlignment(Qt::AlignCenter);
    SetContents(Column({
        title,
        Stretch{},
        MakeButton("cmdCurrent", "Execute Current Project",
                   [&bench] { Misc1::RunLorvCurrentProject(bench, bench.Find<ProjectEditor>()); }),
        MakeButton("cmdSingle", "Execute a Project from Disk",
                   [&bench] { Misc1::RunProjectFromDisk(bench, ExternalModel::Lorv); }),
        MakeButton("cmdMultiple", "Select/Execute Multiple Projects",
                   [&bench] { Misc1::RunBatchFromDisk(bench, ExternalModel::Lorv); }),
        Stretch{},
        Row({Stretch{}, MakeCloseButton("cmdClose", "Close Window")}),
    }));
}

void AttachLaunchers(Workbench& bench) {
    using enum ExternalModel;
    bench.OnMenu("mnuKZExecCurrent",
                 [&bench] { Misc1::RunKzCurrentProject(bench, bench.Find<KzProjectEditor>()); });
    bench.OnMenu("mnuExecKZDisk", [&bench] { Misc1::RunProjectFromDisk(bench, Kz); });
    bench.OnMenu("mnuExecKZBatch", [&bench] { Misc1::RunBatchFromDisk(bench, Kz); });
    bench.OnMenu("mnuExecCurrentProj",
                 [&bench] { Misc1::RunLorvCurrentProject(bench, bench.Find<ProjectEditor>()); });
    bench.OnMenu("mnuExecProjDisk", [&bench] { Misc1::RunProjectFromDisk(bench, Lorv); });
    bench.OnMenu("mnuExecProjBatch", [&bench] { Misc1::RunBatchFromDisk(bench, Lorv); });
    bench.OnMenu("mnuOpenExec", [&bench] { bench.Show<ExecutionPanel>(); });
}

}  // namespace lorven

/*
 * Joins menu items to their handlers and runs the start-up sequence. The handlers hold the bench
 * by reference and ask it for folders, projects and windows when clicked, so they follow later
 * changes of the settings, and the bench must outlive them. StartUp reads the configuration before
 * it opens a project from the command line, and only then starts the splash's countdown.
 */
#include "shell/windows/shell.h"

#include <QTimer>
#include <chrono>

#include "charts/windows/plot_routines.h"
#include "editors/windows/execution_panel.h"
#include "editors/windows/kz_project_editor.h"
#include "editors/windows/project_commands.h"
#include "editors/windows/project_editor.h"
#include "editors/windows/project_saving.h"
#include "editors/windows/series_editors.h"
#include "editors/windows/viewers.h"
#include "platform/os/error.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "shell/windows/about_window.h"
#include "shell/windows/setup_window.h"
#include "shell/windows/splash_window.h"

namespace lorven {
namespace {

constexpr std::chrono::seconds kSplashTime(3);
constexpr int kUsingTheEditorTopic = 1;

/// The menus work while the splash is up, and it mustn't cover what they open.
void OnMenuWithoutSplash(Workbench& bench, const QString& name, std::function<void()> handler) {
    // The handler is moved into the closure because it has to last as long as the menu item.
    bench.OnMenu(name, [&bench, handler = std::move(handler)] {
        bench.Unload<SplashWindow>();
        handler();
    });
}

void AttachFileMenu(Workbench& bench) {
    OnMenuWithoutSplash(bench, "mnuNewKZProj", [&bench] {
        fileio::NewKzProject(bench);
        // Reached only when the new project was made without an exception, so a failure doesn't
        // enable saving.
        bench.EnableMenu("mnuSaveKZprj");
    });
    OnMenuWithoutSplash(bench, "mnuOpenKZProj", [&bench] {
        fileio::OpenKzProjectProc(bench);
        bench.Show<KzProjectEditor>();
    });
    OnMenuWithoutSplash(bench, "mnuSaveKZprj", [&bench] { fileio::SaveFileLisAs(bench); });

    OnMenuWithoutSplash(bench, "mnuNew", [&bench] {
        fileio::NewLorvenProject(bench);
        bench.EnableMenu("mnuSaveAs");
    });
    OnMenuWithoutSplash(bench, "mnuOpen", [&bench] {
        // Any other result, such as a pick that opened nothing, leaves the editor alone.
        if (fileio::FileOpenProc(bench) == ProjectPickFlag::Opened) {
            bench.Show<ProjectEditor>().TakeWaterQualityFromIkw();
        }
    });
    OnMenuWithoutSplash(bench, "mnuSaveAs", [&bench] { fileio::SaveFilePrjAs(bench); });

    // Exit takes the same path as the window's own close button, so the main window's close event
    // still gets its say.
    bench.OnMenu("mnuExit", [&bench] { bench.Main().close(); });
}

void AttachPlotItems(Workbench& bench) {
    using namespace PlotRoutines;
    bench.OnMenu("mnupltKZhyet",
                 [&bench] { PlotRain(bench.Desk(), RainfallEditor::kName, bench.ProjectDir()); });
    bench.OnMenu("mnupltKZhyd", [&bench] {
        PlotRunoff(bench.Desk(), RunoffEditor::kName, bench.ProjectDir());
        ShowPlotWindow(bench.Desk(), RunoffEditor::kName, PlotKind::Hydrograph);
    });
    bench.OnMenu("mnuPlotHydro", [&bench] {
        PlotBalanceCharts(bench.Desk(), ProjectEditor::kName, bench.ProjectDir());
        ShowPlotWindow(bench.Desk(), ProjectEditor::kName, PlotKind::SedimentBalance);
    });
}

void ReadConfiguration(Workbench& bench) {
    try {
        bench.ConfigValues =
            Misc1::ReadConfigFile(JoinPath(bench.ProgramFolder(), kConfigFileName));
    } catch (const Error&) {
        // When reading throws, the assignment above doesn't happen and ConfigValues keeps what it
        // held. The form then offers the program folder as the project directory.
        bench.Show<SetupWindow>().SetProjectDir(bench.ProgramFolder());
    }
    // Tested after either outcome, as a file that was read can carry this marker too.
    if (bench.Directory.Setting() == kNoInstall) {
        bench.Prompt().Message(
            "No valid initial information found, please fill in the form to continue.");
    }
}

}  // namespace

void AttachShellMenus(Workbench& bench) {
    AttachFileMenu(bench);
    AttachLaunchers(bench);
    AttachPlotItems(bench);
    bench.OnMenu("mnuKZOutViewer", [&bench] { bench.Show<KzOutputViewer>(); });
    bench.OnMenu("mnuOutView", [&bench] { bench.Show<StripOutputViewer>().ClearText(); });
    // Both items start the same program. The project directory is asked for at each click, so one
    // chosen during the session counts.
    for (const char* name : {"mnuGlobalSen", "mnuGlobalUnc"}) {
        bench.OnMenu(name, [&bench] {
            StartProgram(bench.ProjectPath("Quorvane.exe"), bench.ProjectDir());
        });
    }
    // Fill runs even if the window is already open, so unsaved text in it gives way to the current
    // settings.
    bench.OnMenu("mnuChgIni", [&bench] { bench.Show<SetupWindow>().Fill(bench.ConfigValues); });
    bench.OnMenu("mnuHelpUsing", [&bench] { bench.Desk().ShowHelp(kUsingTheEditorTopic); });
    OnMenuWithoutSplash(bench, "mnuAbout", [&bench] { bench.Show<AboutWindow>(); });
}

void StartUp(Workbench& bench, const QStringList& arguments) {
    bench.Main().show();
    bench.Desk().RunHandler([&] {
        auto& splash = bench.Show<SplashWindow>();
        ReadConfiguration(bench);
        // An unquoted path with spaces arrives as several arguments, and joining restores it: "my"
        // and "strip.prj" become "my strip.prj".
        bench.Desk().Attempt(
            [&] { fileio::OpenProjectFromCommandLine(bench, arguments.join(' ')); });
        // The setup window or a project's windows may have opened since the splash was first
        // shown, so it is shown again and its time counts from here.
        splash.Show();
        // With the splash as the timer's context, Qt drops the call if the splash has been
        // destroyed by then.
        QTimer::singleShot(kSplashTime, &splash, &ChildWindow::Unload);
    });
}

}  // namespace lorven

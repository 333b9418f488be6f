#include "shell/windows/setup_window.h"

#include "editors/windows/project_commands.h"
#include "platform/os/paths.h"
#include "project/numbers.h"
#include "shell/windows/directory_picker.h"

namespace lorven {
namespace {

struct UserField {
    const char* Label;
    const char* Name;
    const char* Placeholder;
    QString AppConfig::*Member;
};

constexpr auto kUserFields = std::to_array<UserField>({
    {"User Name", "txtUserName", "Your Name", &AppConfig::RegUser},
    {"User Affliation", "txtDum1", "Misc U", &AppConfig::Affliation},
    {"User Address", "txtDum2", "Wherever, Iwork", &AppConfig::Address},
    {"User e-mail Address", "txtDum3", "you@example.org", &AppConfig::Email},
});

}  // namespace

SetupWindow::SetupWindow(Workbench& bench)
    : ChildWindow(bench.Desk(), "lorven-w Initialization Information", TwipsSize(7000, 5000)),
      bench_(bench) {
    auto* grid = new QGridLayout;
    for (const UserField& field : kUserFields) {
        QLineEdit* box = MakeTextBox(field.Name, field.Placeholder);
        boxes_.append({box, field.Member});
        AddRow(grid, {MakeLabel(field.Label), box});
    }
    boxes_.append({projectDir_, &AppConfig::ProjDir});
    AddRow(grid, {MakeLabel("Directory For Saving Project Files"), projectDir_,
                  MakeButton("cmdSetDir", "Browse", [this] { Browse(); })});
    associate_->setEnabled(false);

    SetContents(Column({
        Row({MakeLabel("Set Up lorven-w Configuration File", "Label1",
                       {.PointSize = 12, .Italic = true}),
             Stretch{}, MakeButton("cmdAccept", "Accept and Save", [this] { AcceptAndSave(); }),
             MakeCloseButton("cmdDismiss", "Close")}),
        Stretch{},
        grid,
        Stretch{},
        debug_,
        associate_,
    }));
}

void SetupWindow::Fill(const AppConfig& config) {
    for (const auto& [box, member] : boxes_) {
        box->setText(config.*member);
    }
    associate_->setChecked(WholeNumber(LeadingNumber(config.Associate)) == 1);
}

void SetupWindow::SetProjectDir(const QString& folder) {
    // The same folder by another spelling is no change: ".\\" stays what the project editors show.
    for (const QString& spelling : {projectDir_->text(), bench_.Directory.Setting()}) {
        if (!spelling.trimmed().isEmpty() && SameFile(bench_.Directory.Resolve(spelling), folder)) {
            projectDir_->setText(spelling);
            return;
        }
    }
    projectDir_->setText(folder);
}

void SetupWindow::Browse() {
    // Where the last file dialog left the current folder has nothing to do with the project.
    // The picker may outlive this window.
    bench_.Show<DirectoryPicker>(bench_.ProjectDir(), [&bench = bench_](const QString& folder) {
        const bool wasLoaded = bench.Find<SetupWindow>() != nullptr;
        auto& setup = bench.Show<SetupWindow>();
        if (!wasLoaded) {
            setup.Fill(bench.ConfigValues);
        }
        setup.SetProjectDir(folder);
    });
}

void SetupWindow::AcceptAndSave() {
    // The settings hold for this run even if the program folder turns out to be write-protected.
    const QString previousFolder = bench_.ProjectDir();
    AppConfig& config = bench_.ConfigValues;
    for (const auto& [box, member] : boxes_) {
        config.*member = box->text();
    }
    config.Associate = associate_->isChecked() ? "1" : "0";
    bench_.State.DebugMode = debug_->isChecked();

    // The open projects' names would now lead to another project's files, and so would those of
    // the windows that go with them. A window that shows a file of the previous folder goes too, as
    // the user would take what it shows for the new one's.
    if (!SameFile(previousFolder, bench_.ProjectDir())) {
        const QList<ChildWindow*> shownBefore = Desk().VisibleWindows();
        const bool projectsWereOpen = bench_.Strip.IsOpen() || bench_.Kz.IsOpen();
        fileio::PutAwayProjects(bench_);
        Desk().UnloadShowing([this, &previousFolder](const QString& path) {
            return bench_.Directory.NameIn(previousFolder, path).has_value();
        });
        QStringList closed;
        for (const ChildWindow* window : shownBefore) {
            const QString caption = '"' + window->windowTitle().trimmed() + '"';
            if (window->isHidden() && !closed.contains(caption)) {
                closed << caption;
            }
        }
        if (projectsWereOpen || !closed.isEmpty()) {
            const QString list = closed.isEmpty() ? "" : "Closed: " + closed.join(", ") + ".\n";
            Prompt().Message(QString("The open projects and the windows of their files were "
                                     "closed, as their files lie in the previous project "
                                     "directory:\n%1\n%2Open a project of the new one:\n%3")
                                 .arg(WithHostSeparators(previousFolder), list,
                                      WithHostSeparators(bench_.ProjectDir())),
                             MessageIcon::Information);
        }
    }
    Misc1::WriteConfigFile(JoinPath(bench_.ProgramFolder(), kConfigFileName), config);
    Unload();
}

}  // namespace lorven

#include "workbench/windows/workbench.h"

#include "platform/os/paths.h"

namespace lorven {

Workbench::Workbench(QString programFolder, Prompts& prompts, QString startFolder)
    : Directory(ConfigValues, std::move(startFolder)),
      programFolder_(std::move(programFolder)),
      mainWindow_(prompts, JoinPath(programFolder_, kHelpFileName)) {}

QString Workbench::ProjectPath(const QString& name) const {
    return Directory.PathOf(name);
}

void Workbench::OnMenu(const QString& name, std::function<void()> handler) {
    QObject::connect(&mainWindow_.Action(name), &QAction::triggered, &mainWindow_,
                     [this, handler = std::move(handler)] { Desk().RunHandler(handler); });
}

void Workbench::EnableMenu(const QString& name, bool enabled) {
    mainWindow_.Action(name).setEnabled(enabled);
}

}  // namespace lorven

/*
 * Builds the workbench, then the features that are given it, and attaches the shell menus last.
 */
#include "program.h"

#include "shell/windows/shell.h"

namespace lorven {

Program::Program(const QString& programFolder, Prompts& prompts, const QString& startFolder)
    : bench_(programFolder, prompts, startFolder) {
    AttachShellMenus(bench_);
}

void Program::Start(const QStringList& arguments) {
    StartUp(bench_, arguments);
}

}  // namespace lorven

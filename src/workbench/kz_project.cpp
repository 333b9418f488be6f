/*
 * Keeps the file names of a source-area project and moves them between memory and its .lis file.
 * Creating and reading set the names first and then call the base class's Finish step, which emits
 * the signals, so listeners already see the new names.
 */
#include "workbench/kz_project.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/project_names.h"

namespace lorven {
namespace {

using List = KzProjectFileList;

constexpr const char* kUntitled = "Untitled.lis";

List Placeholders() {
    return {"*.inp", "*.iro", "*.irn", "*.isd", "*.out", "*.hyt"};
}

}  // namespace

KzProject::KzProject(const ProjectDirectory& projectDir)
    : OpenProject(projectDir, "*.lis"), files_(Placeholders()) {
    connect(this, &OpenProject::Replaced, this, [this] { KzInputDirty = false; });
}

void KzProject::StartNew() {
    files_ = FilesNamedAfterLis(kUntitled);
    FinishCreating(kUntitled);
}

void KzProject::Read(const QString& path) {
    const FileStamp stamp(path);
    // The file is read before the exchange touches the names, so a read that throws leaves the
    // open project as it was.
    const List before = std::exchange(files_, fileio::ReadLisFile(path));
    FinishReading(path, stamp, files_ != before);
}

void KzProject::Write(const QString& path) {
    WriteLines(path, fileio::LisLines(files_));
    FinishWriting(path);
}

bool KzProject::KzProjectDirty() const {
    // In this order SavePath, which can throw, is asked only for an unedited project that has a
    // name.
    return dirty_ || (IsNamed() && !SameFile(Own().Latest(), SavePath()));
}

void KzProject::NameOutputs() {
    const List named = FilesNamedAfterLis(Name());
    for (const Slot slot : {&List::Iro, &List::Irn, &List::Isd, &List::Out, &List::Hyt}) {
        SetFile(slot, named.*slot);
    }
}

void KzProject::ClearFiles() {
    files_ = Placeholders();
}

}  // namespace lorven

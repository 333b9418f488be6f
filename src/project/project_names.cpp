/*
 * Derives the names of a project's files from the project's own name and tells placeholders from
 * real names. Inputs go to one folder and outputs to another, with the base name in common. Names
 * are cut at their first point, not at the last.
 */
#include "project/project_names.h"

#include "platform/os/paths.h"

namespace lorven {
namespace {

// "a.b.prj" gives "a". A name without a point gives "*", so the files become placeholders such as
// "inputs\*.ikw", which NamesProject turns down.
QString BaseName(const QString& projectName) {
    return projectName.contains('.') ? projectName.section('.', 0, 0) : "*";
}

}  // namespace

bool IsUntitled(const QString& path) {
    return BareFileName(path).contains("Untitled");
}

bool NamesProject(const QString& projectName) {
    return !projectName.contains('*');
}

QString ProjectExtension(const QString& path) {
    const QString name = BareFileName(path);
    // Without a point indexOf gives -1, so mid(0) returns the whole name.
    return name.mid(name.indexOf('.') + 1);
}

ProjectFileList FilesNamedAfterPrj(const QString& projectName) {
    const QString input = "inputs\\" + BaseName(projectName);
    const QString output = "output\\" + BaseName(projectName);
    return {.Ikw = input + ".ikw",
            .Iso = input + ".iso",
            .Igr = input + ".igr",
            .Isd = input + ".isd",
            .Irn = input + ".irn",
            .Iro = input + ".iro",
            .Og1 = output + ".og1",
            .Og2 = output + ".og2",
            .Ohy = output + ".ohy",
            .Osm = output + ".osm",
            .Osp = output + ".osp",
            .Iwq = input + ".iwq",
            .Owq = output + ".owq"};
}

KzProjectFileList FilesNamedAfterLis(const QString& projectName) {
    const QString input = "inputs\\" + BaseName(projectName);
    const QString output = "output\\" + BaseName(projectName);
    return {.Inp = input + ".inp",
            .Iro = input + ".iro",
            .Irn = input + ".irn",
            .Isd = input + ".isd",
            .Out = output + ".out",
            .Hyt = output + ".hyt"};
}

std::optional<QString> WithExtension(const QString& name, const QString& extension) {
    // The search starts behind the folder, so a point in a folder's name isn't taken. The point
    // itself is kept: `extension` comes without one, and "inputs\a.prj" with "iro" gives
    // "inputs\a.iro".
    const qsizetype point = name.indexOf('.', SplitPath(name).Directory.size());
    return point < 0 ? std::nullopt : std::optional(name.left(point + 1) + extension);
}

}  // namespace lorven

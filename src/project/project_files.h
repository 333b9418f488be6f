#pragma once

#include <QStringList>

// The two kinds of project file: key=value lines that name the inputs and outputs of a model run.
// Names are relative to the project directory; those read from a file end in two blanks.
namespace lorven {

/// The files of a filter-strip project (.prj).
struct ProjectFileList {
    QString Ikw, Iso, Igr, Isd, Irn, Iro;
    QString Og1, Og2, Ohy, Osm, Osp;
    QString Iwq, Owq;

    bool operator==(const ProjectFileList&) const = default;
};

/// The files of a source-area project (.lis).
struct KzProjectFileList {
    QString Inp, Iro, Irn, Isd, Out, Hyt;

    bool operator==(const KzProjectFileList&) const = default;
};

namespace fileio {

/// Takes the names that the file gives; the others keep their values. Returns whether the
/// project has the water-quality option.
bool ReadPrjFile(const QString& path, ProjectFileList& files);
/// The 11 lines of a project, or its 13 lines with water quality.
QStringList PrjLines(const ProjectFileList& files, bool waterQuality);

/// A name that the file doesn't give is empty.
KzProjectFileList ReadLisFile(const QString& path);
QStringList LisLines(const KzProjectFileList& files);

}  // namespace fileio
}  // namespace lorven

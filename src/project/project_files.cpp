/*
 * Maps key=value lines to the members of the two project records and back. One table for each kind
 * of project pairs a key with a pointer to its member, and both the reader and the writer walk it.
 * A new file therefore needs a member and a table row, and the order of the rows is the order of
 * the lines written.
 */
#include "project/project_files.h"

#include <QHash>
#include <array>

#include "platform/os/paths.h"
#include "project/text_file.h"

namespace lorven::fileio {
namespace {

// `Member` says which name of a `List` the key stands for; a row marked WaterQualityOnly is
// written just for projects with that option.
template <class List>
struct Key {
    const char* Name;
    QString List::*Member;
    bool WaterQualityOnly = false;
};

using Prj = ProjectFileList;
constexpr auto kPrjKeys = std::to_array<Key<Prj>>({
    {"ikw", &Prj::Ikw},
    {"iso", &Prj::Iso},
    {"igr", &Prj::Igr},
    {"isd", &Prj::Isd},
    {"irn", &Prj::Irn},
    {"iro", &Prj::Iro},
    {"iwq", &Prj::Iwq, true},
    {"og1", &Prj::Og1},
    {"og2", &Prj::Og2},
    {"ohy", &Prj::Ohy},
    {"osm", &Prj::Osm},
    {"osp", &Prj::Osp},
    {"owq", &Prj::Owq, true},
});

using Lis = KzProjectFileList;
constexpr auto kLisKeys = std::to_array<Key<Lis>>({
    {"inp", &Lis::Inp},
    {"iro", &Lis::Iro},
    {"irn", &Lis::Irn},
    {"isd", &Lis::Isd},
    {"out", &Lis::Out},
    {"hyt", &Lis::Hyt},
});

// Splits at the first "=", so "a=b=c" gives the value "b=c" for "a". Lines without one are
// skipped, a repeated key keeps its last value, and a key must be spelled exactly as in the
// tables, without blanks.
QHash<QString, QString> ReadValuesByKey(const QString& path) {
    QHash<QString, QString> values;
    for (TextFile file(path); !file.AtEnd();) {
        const QString line = file.ReadTextLine();
        if (const qsizetype equals = line.indexOf('='); equals >= 0) {
            values[line.left(equals)] = TrimLeft(TrimRight(line.mid(equals + 1))) + "  ";
        }
    }
    return values;
}

}  // namespace

bool ReadPrjFile(const QString& path, ProjectFileList& files) {
    const QHash<QString, QString> values = ReadValuesByKey(path);
    for (const auto& key : kPrjKeys) {
        QString& name = files.*key.Member;
        name = values.value(key.Name, name);
        if (const qsizetype slash = name.indexOf('/'); slash >= 0) {
            name[slash] = '\\';
        }
    }
    // The key alone decides, even if its value is empty.
    return values.contains("iwq");
}

QStringList PrjLines(const ProjectFileList& files, bool waterQuality) {
    QStringList lines;
    for (const auto& key : kPrjKeys) {
        if (waterQuality || !key.WaterQualityOnly) {
            // The parentheses make a QString first; adding a char to the const char* would only
            // move the pointer.
            lines << key.Name + ('=' + files.*key.Member);
        }
    }
    return lines;
}

KzProjectFileList ReadLisFile(const QString& path) {
    const QHash<QString, QString> values = ReadValuesByKey(path);
    KzProjectFileList files;
    for (const auto& key : kLisKeys) {
        files.*key.Member = values.value(key.Name);
    }
    return files;
}

QStringList LisLines(const KzProjectFileList& files) {
    QStringList lines;
    for (const auto& key : kLisKeys) {
        lines << key.Name + ('=' + files.*key.Member);
    }
    return lines;
}

}  // namespace lorven::fileio

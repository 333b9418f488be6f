/*
 * Fills a test folder with projects that can be told apart by their values, and later reports
 * which of their files changed. The constructor writes the same project names into the root and
 * into a second directory, spoils the inputs of one project in each, and takes a first snapshot.
 * AddProject draws its varying numbers from one running counter, so a file copied over its
 * namesake shows. ChangedFiles compares the folder with the last snapshot and then replaces that
 * snapshot.
 */
#include "support/rival_projects.h"

#include <QDirIterator>

#include "platform/os/paths.h"
#include "project/overland_flow_file.h"
#include "project/parameter_files.h"
#include "project/project_names.h"
#include "project/series_files.h"
#include "project/source_area_file.h"

namespace lorven::test {

RivalProjects::RivalProjects(const TestFolder& folder) : folder_(folder) {
    // The empty first entry stands for the root. The second ends in a slash because the names
    // below are simply appended to it.
    for (const QString& directory : {QString(), kOtherDirectory + QString('/')}) {
        QDir().mkpath(folder.Path(directory + "inputs"));
        for (const char* program : {"kz", "lorv", "inverse/pemtar.exe"}) {
            folder.WriteScript(directory + program, "true");
        }
        AddProject(directory, "a", true);
        AddProject(directory, "b", false);
        AddProject(directory, "Untitled", false);
        AddProject(directory, "damaged", true);
        // The damaged project fails in two ways: these three inputs exist but hold too little, and
        // the next three are gone. Its .isd and .iro files stay intact.
        for (const char* extension : {"ikw", "iso", "irn"}) {
            folder.Write(directory + "inputs/damaged." + extension, "7 7\r\n7 7\r\n");
        }
        for (const char* extension : {"igr", "iwq", "inp"}) {
            QFile::remove(folder.Path(directory + "inputs/damaged." + extension));
        }
    }
    // The result is dropped, as there is nothing to compare with yet. The call stores the baseline
    // for the first real comparison.
    ChangedFiles();
}

void RivalProjects::AddProject(const QString& directory, const QString& name, bool waterQuality) {
    using namespace fileio;
    constexpr WriteMode kMode = WriteMode::Plain;
    const auto path = [&](const QString& file) { return JoinPath(folder_.Path(directory), file); };
    const auto next = [this] { return NextValue(); };
    const auto text = [this] { return QString::number(NextValue()); };

    ProjectFileList files = FilesNamedAfterPrj(name + ".prj");
    KzProjectFileList kzFiles = FilesNamedAfterLis(name + ".lis");
    // The number goes onto an output's name, so the project files differ too while the inputs keep
    // the names they are written under below.
    files.Og1 += text();
    kzFiles.Out += text();
    WriteLines(path(name + ".prj"), PrjLines(files, waterQuality), kMode);
    WriteLines(path(name + ".lis"), LisLines(kzFiles), kMode);

    const double length = next();
    // Braces evaluate from left to right, so each value is predictable. The two plain count_
    // entries read the counter without advancing it: in the very first project the length is
    // 0.0003, the title 0.0004, the next value 0.0005, and count_ then gives 5. The length is used
    // again in the single segment, which has to end where the strip does.
    OverlandFlowParams flow{text(),
                            next(),
                            length,
                            count_,
                            next(),
                            next(),
                            count_,
                            3,
                            0,
                            1,
                            {{length, next(), next()}}};
    WriteIkwFile(path(files.Ikw), flow, waterQuality, kMode);
    WriteIsoFile(path(files.Iso), {next(), next(), next(), next(), next(), next()}, kMode);
    WriteIgrFile(path(files.Igr), {next(), next(), next(), next()}, kMode);
    WriteIsdFile(path(files.Isd), {7, 0.5, next(), next(), next(), next()}, kMode);
    WriteIwqFile(path(files.Iwq), {.IwqProblemType = 1, .Kd = next(), .ClayPct = next()}, kMode);
    WriteIrnFile(path(files.Irn), {text(), {{next(), next()}}}, kMode);
    WriteIroFile(path(files.Iro), {text(), text(), text(), {{next(), next()}}}, kMode);
    WriteInpFile(path(kzFiles.Inp),
                 {next(), next(), next(), 2, next(), next(), next(), "Loam " + text(), next(),
                  next(), next(), next()},
                 kMode);
}

QStringList RivalProjects::ChangedFiles() {
    QMap<QString, QByteArray> now;
    QDirIterator files(folder_.Path(), {"*.prj", "*.lis", "*.i??"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        // A batch rewrites its working files.
        if (file.baseName() != "uncert" && file.baseName() != "design") {
            // Runs of blanks and line ends are collapsed, so a file that is merely laid out
            // differently counts as unchanged.
            now[file.filePath()] = ReadFile(file.filePath()).simplified();
        }
    }
    QStringList changed;
    // The loop runs over the old snapshot: a file that is new is not reported, and one that has
    // vanished is compared as empty.
    for (const auto& [path, before] : values_.asKeyValueRange()) {
        if (now.value(path) != before) {
            changed << path + ": " + before + " became " + now.value(path);
        }
    }
    values_ = now;
    return changed;
}

}  // namespace lorven::test

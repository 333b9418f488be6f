/*
 * Runs the script tools/make_workspace on a folder of programs and a name for the new project
 * directory. The tests check the files and the configuration that the script lays down, the
 * project path that it prints, and that it leaves files alone which are already there.
 */
#include <QProcess>

#include "platform/os/files.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

class FirstStart : public testing::Test {
protected:
    FirstStart() {
        // No test runs these three, so their content doesn't matter, only that they arrive as
        // executables.
        for (const QString name : {"kz", "lorv", "pemtar.exe"}) {
            folder.WriteScript("bin/" + name, "stand-in");
        }
    }

    /// Returns the project that `./dev run` would open.
    QString MakeWorkspace(const QString& name) const {
        QProcess script;
        script.start(SourceFile("tools/make_workspace"), {folder.Path("bin"), folder.Path(name)});
        script.waitForFinished();
        EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
        return script.readAllStandardOutput().trimmed();
    }

    TestFolder folder;
};

TEST_F(FirstStart, ConfiguresTheProgramForASampleThatCanBeRun) {
    for (const QString name : {"field", "поле"}) {
        // An existing configuration is left alone, so the second name needs it out of the way.
        // That name checks a path outside ASCII.
        QFile::remove(folder.Path("bin/lorven-w.cfg"));
        EXPECT_EQ(MakeWorkspace(name), folder.Path(name + "/sample.prj"));
        EXPECT_EQ(folder.Read("bin/lorven-w.cfg"),
                  "projdir=" + EncodeLine(folder.Path(name)) +
                      CrLf({"", "reguser=", "affliation=", "address=", "email=", "associate=0"}));
    }
    for (const char* name : {"sample.prj", "inputs/sample.iro", "output"}) {
        EXPECT_TRUE(folder.Has(QString("field/") + name)) << name;
    }
    for (const char* name : {"kz", "lorv", "inverse/pemtar.exe"}) {
        EXPECT_TRUE(QFileInfo(folder.Path(QString("field/") + name)).isExecutable()) << name;
    }
}

TEST_F(FirstStart, LeavesTheUsersFilesAndProjectDirectoryAlone) {
    // A program, an input file and the configuration, each of which the script would otherwise
    // write.
    const QStringList own{"field/lorv", "field/inputs/sample.iso", "bin/lorven-w.cfg"};
    for (const QString& name : own) {
        folder.Write(name, "projdir=/mine");
    }
    // Opened there, the sample would be saved into the user's directory.
    EXPECT_EQ(MakeWorkspace("field"), "");
    for (const QString& name : own) {
        EXPECT_EQ(folder.Read(name), "projdir=/mine");
    }
}

}  // namespace
}  // namespace lorven::test

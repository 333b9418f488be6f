#include "workbench/configuration.h"

#include <QFile>

#include "support/test_folder.h"

namespace lorven::test {
namespace {

class ProjectDirectories : public testing::Test {
protected:
    ProjectDirectories() {
        folder_.Write("field/a.prj", "");
        folder_.Write("field/inputs/season1/inputs/a.iso", "");
        QFile::link(folder_.Path("field"), folder_.Path("link"));
    }

    /// The project directory as configured, in a program that started in `startFolder`.
    ProjectDirectory Configured(const QString& setting, const QString& startFolder) {
        config_.ProjDir = setting;
        return {config_, startFolder};
    }

    TestFolder folder_;
    AppConfig config_;
};

TEST_F(ProjectDirectories, NameOnlyAFileInsideThemByWhicheverNameEitherIsGiven) {
    const QString field = folder_.Path("field");
    const QString season = folder_.Path("field/inputs/season1");
    const struct {
        QString Setting, StartFolder, Path;
        std::optional<QString> Name;
    } cases[] = {
        {".\\", field, folder_.Path("field/inputs/season1/inputs/a.iso"),
         "inputs\\season1\\inputs\\a.iso"},
        // A start folder under a folder that happens to be called "inputs".
        {".\\", season, folder_.Path("field/inputs/season1/inputs/a.iso"), "inputs\\a.iso"},
        {".\\", season, folder_.Path("field/inputs/a.iso"), std::nullopt},
        {field, season, "inputs/a.iso", "inputs\\season1\\inputs\\a.iso"},
        {field, field, folder_.Path("link/inputs/new.iso"), "inputs\\new.iso"},
        {folder_.Path("link"), field, folder_.Path("field/a.prj"), "a.prj"},
        {field.toUpper(), field, folder_.Path("field/a.prj"), "a.prj"},
        {field, field, '"' + folder_.Path("field/a.prj") + "\"  ", "a.prj"},
        {field, field, folder_.Path("field/../a.prj"), std::nullopt},
        {field, field, folder_.Path("field2/a.prj"), std::nullopt},
        // ".." after a link leaves the folder that the link leads to.
        {field, field, "inputs/up/../b.prj", "b.prj"},
        {field, field, "inputs/out/../a.prj", std::nullopt},
    };
    folder_.Write("field/output/a.og1", "");
    folder_.Write("other/sub/a.prj", "");
    QFile::link(folder_.Path("field/output"), folder_.Path("field/inputs/up"));
    QFile::link(folder_.Path("other/sub"), folder_.Path("field/inputs/out"));
    for (const auto& [setting, startFolder, path, name] : cases) {
        EXPECT_EQ(Configured(setting, startFolder).NameOf(path), name) << path.toStdString();
    }
}

TEST_F(ProjectDirectories, TakeAProjectOfTheCommandLineFromWhereTheProgramStarted) {
    const QString start = folder_.Path("field/inputs");
    const ProjectDirectory directory = Configured(folder_.Path("field"), start);
    const std::pair<QString, QString> cases[] = {
        {"a.prj", folder_.Path("field/a.prj")},
        {"\"a.prj\"", folder_.Path("field/a.prj")},
        {"gone.prj", folder_.Path("field/gone.prj")},
        {"season1/../../a.prj", folder_.Path("field/a.prj")},
        {"./a.prj", folder_.Path("field/inputs/a.prj")},
        {'"' + folder_.Path("other folder/a.prj") + '"', folder_.Path("other folder/a.prj")},
    };
    for (const auto& [argument, path] : cases) {
        EXPECT_EQ(directory.CommandLineProject(argument), path) << argument.toStdString();
    }
}

TEST_F(ProjectDirectories, HoldAProjectFileByEverySpellingAndNoOtherFolders) {
    folder_.Write("other/sub/keep", "");
    folder_.Write("other/a.prj", "");
    QFile::link(folder_.Path("other/sub"), folder_.Path("field/away"));
    const ProjectDirectory directory = Configured(folder_.Path("field"), folder_.Path());
    const std::pair<const char*, bool> cases[] = {
        {"field/a.prj", true},          {"link/a.prj", true},
        {"FIELD/A.PRJ", true},          {"field/inputs/../a.prj  ", true},
        {"link/new.prj", true},         {"LINK/New.prj ", true},
        {"field/away/../a.prj", false}, {"field/away/../new.prj", false},
        {"other/a.prj", false},         {"field/inputs/a.prj", false},
    };
    for (const auto& [path, holds] : cases) {
        SCOPED_TRACE(path);
        const QString error = ErrorOf([&] { directory.RequireHolds(folder_.Path(path)); });
        EXPECT_EQ(error.isEmpty(), holds) << error.toStdString();
    }
    for (const char* workingDir : {"link", "FIELD", "field/inputs/..", "field "}) {
        EXPECT_EQ(ErrorOf([&] { directory.RequireHolds("a.prj", folder_.Path(workingDir)); }), "")
            << workingDir;
    }
    EXPECT_THAT(ErrorOf([&] { directory.RequireHolds("a.prj", folder_.Path("other")); }),
                HasText(folder_.Path("other")));
}

}  // namespace
}  // namespace lorven::test

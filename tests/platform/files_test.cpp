/*
 * Checks how file names and text written under Windows habits reach files on a host whose file
 * system tells upper from lower case. Names arrive with backslashes, another case, trailing
 * blanks, accents in several encodings or by way of links, and must lead to the one file that is
 * meant. Writes that fail must name the path and, where old contents matter, leave them whole.
 * Each test works in a TestFolder of its own, and ErrorOf turns a thrown error into text to
 * compare. The file system has to keep a.prj and A.prj apart and to support symbolic links.
 */
#include "platform/os/files.h"

#include <QDir>

#include "platform/os/paths.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

TEST(Files, ANameFromAnotherMachineReachesItsFile) {
    const TestFolder folder;
    folder.Write("inputs/Clay.ISO", "old");
    // Blanks after the folder and after the name, a backslash and the wrong case all have to be
    // overcome at once.
    const QString name = JoinPath(folder.Path() + ' ', "INPUTS\\clay.iso  ");

    EXPECT_EQ(ReadFile(name), "old");
    // Writing through the odd spelling must land in the existing file instead of making a second
    // one beside it. The line end becomes CR LF.
    WriteLines(name, {"new"});
    EXPECT_EQ(folder.Read("inputs/Clay.ISO"), "new\r\n");
    EXPECT_FALSE(FileExists(folder.Path("inputs")));
}

TEST(Files, ANameWithAccentsIsFoundInAnyEncodingAndANamesakeInAnotherCaseIsAnotherFile) {
    const TestFolder folder;
    // The same é comes as two bytes of UTF-8 and as one byte. In the third row 0x92 is the curly
    // apostrophe of Windows-1252, which Latin-1 doesn't have, so decoding as Latin-1 would miss
    // the file.
    const std::pair<const char*, QByteArray> cases[] = {{"prés.iso", "pr\xC3\xA9s.iso"},
                                                        {"prés.iso", "pr\xE9s.iso"},
                                                        {"l’étang.iso", "l\x92\xE9tang.iso"}};
    // The folder's name comes from a configuration in UTF-8.
    const QString projectDir = DecodeLine(folder.Path().toUtf8());
    for (const auto& [name, stored] : cases) {
        const QString path = folder.Write(name, "");
        EXPECT_EQ(HostPath(JoinPath(projectDir, DecodeLine(stored))), path);
        EXPECT_EQ(NameBelow(projectDir, path), name);
    }
    // Case is overlooked only while a single file can be meant. Once both spellings exist, each
    // names its own file.
    EXPECT_FALSE(SameFile(folder.Write("a.prj", ""), folder.Write("A.prj", "")));
}

TEST(Files, EverySpellingOfANameGoesAndNothingElse) {
    const TestFolder folder;
    // All of these must go. The accented pair is asked for as Prés.osp, so ignoring case has to
    // work beyond ASCII too.
    for (const char* name : {"output/a.osp", "output/A.OSP", "output/a.Osp", "output/b.og1",
                             "output/prés.osp", "output/PRÉS.OSP"}) {
        folder.Write(name, "");
    }
    for (const char* other : {"output/a.osp.bak", "output/xa.osp", "output/a.og1", "a.osp"}) {
        folder.Write(other, "");
    }
    // A folder whose name matches apart from case must be left alone.
    QDir().mkpath(folder.Path("output/A.osP"));
    RemoveEverySpelling({JoinPath(folder.Path(), "OUTPUT\\a.osp"), folder.Path("output/B.OG1"),
                         folder.Path("output/Prés.osp")});
    QStringList left =
        QDir(folder.Path("output")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Sorting by character code puts the capital A before the small letters, which is the order
    // expected below.
    left.sort();
    EXPECT_EQ(left, (QStringList{"A.osP", "a.og1", "a.osp.bak", "xa.osp"}));
    EXPECT_TRUE(folder.Has("a.osp"));
}

TEST(Files, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    const TestFolder folder;
    const QString path = folder.Write("a.iso", "the values of a week's field work");
    QString safe;
    QString plain;
    {
        // Writing fails only within these braces, so the checks that follow run under normal
        // conditions. The default mode must preserve the old file, while the plain write goes to a
        // new name and is checked for its report alone.
        const FullDisk full;
        safe = ErrorOf([&] { WriteLines(path, {"more than fits the disk"}); });
        plain = ErrorOf([&] { WriteFile(folder.Path("b"), "more than fits", WriteMode::Plain); });
    }
    EXPECT_THAT(safe, HasText(path));
    EXPECT_THAT(plain, HasText(folder.Path("b")));
    EXPECT_EQ(folder.Read("a.iso"), "the values of a week's field work");
}

TEST(Files, AWriteIntoAFolderThatIsMissingNamesTheFolderAndTheFile) {
    const TestFolder folder;
    QDir(folder.Path("inputs")).removeRecursively();
    const std::function<void(const QString&)> writers[] = {
        [](const QString& path) { WriteLines(path, {"0.5"}); },
        [](const QString& path) { WriteFile(path, "0.5", WriteMode::Plain); },
        [](const QString& path) { AppendLines(path, {"0.5"}); },
    };
    // Each row gives the file, the folder that is missing and the folder it is missing from. For
    // output/new/a.osp the message has to name new as missing from output, and not just repeat the
    // whole path.
    for (const auto& [name, missing, from] :
         {std::tuple{"inputs/a.iso", "inputs", ""}, {"output/new/a.osp", "new", "output"}}) {
        for (const auto& write : writers) {
            const QString error = ErrorOf([&] { write(folder.Path(name)); });
            EXPECT_THAT(error, HasText(QString("as the folder \"%1\" is missing from %2\n")
                                           .arg(missing, WithHostSeparators(folder.Path(from)))));
            EXPECT_THAT(error, HasText("File: " + folder.Path(name)));
        }
    }
}

TEST(Files, AWorkingFileKeepsNothingOfWhatItHeldBefore) {
    const TestFolder folder;
    const QString path = folder.Write("uncert.iso", "the values of the run before");
    // The new text has 10 characters and the old one 28, so a write that didn't cut the file first
    // would leave the old tail behind.
    WriteFile(path, "new values", WriteMode::Plain);
    EXPECT_EQ(folder.Read("uncert.iso"), "new values");
}

TEST(Files, AFullDiskSaysWhyAndTakesBackTheHalfOfWhatWasAdded) {
    const TestFolder folder;
    const QString path = folder.Write("rows", "row 1\r\n");
    QString error;
    {
        const FullDisk full;
        // Appending works on the file itself, so after a failure it has to be cut back to the
        // length it had, here the single first row.
        error = ErrorOf([&] { AppendLines(path, {"row 2", "row 3"}); });
    }
    EXPECT_THAT(error, HasText("File too large"));
    EXPECT_THAT(error, HasText(path));
    EXPECT_EQ(folder.Read("rows"), "row 1\r\n");
}

TEST(Files, APlaceholderNeverBecomesAFile) {
    const TestFolder folder;
    // The host would accept an asterisk in a file name, so the refusal has to come from
    // WriteLines, even when there is nothing to write.
    EXPECT_THAT(ErrorOf([&] { WriteLines(folder.Path("*.prj"), {}); }), HasText("*.prj"));
    EXPECT_FALSE(folder.Has("*.prj"));
}

TEST(Files, BytesPassThroughInAnyEncoding) {
    // In turn: ñ as one byte, ñ in UTF-8, Cyrillic in UTF-8, and a byte order mark before a
    // letter. Whatever encoding a line is taken for, writing it back must give the same bytes.
    for (const QByteArray bytes : {"a\xF1o", "a\xC3\xB1o", "\xD0\xBF\xD0\xBE", "\xEF\xBB\xBFx"}) {
        EXPECT_EQ(EncodeLine(DecodeLine(bytes)), bytes);
    }
    EXPECT_EQ(DecodeLine("a\xF1o"), "año");
    EXPECT_EQ(DecodeLine(EncodeLine("поле año")), "поле año");
}

TEST(Paths, OnlyAPathThatLiesInsideAFolderHasANameThereByWhicheverNameItIsReached) {
    const TestFolder folder;
    folder.Write("proj/inputs/season1/inputs/a.iso", "");
    folder.Write("proj2/a.iso", "");
    QFile::link(folder.Path("proj"), folder.Path("link"));
    const QString proj = folder.Path("proj");
    // No value means that the path lies outside proj. The name proj2 shares only its first letters
    // with the folder, and proj/../proj2 starts inside but leads out. The file needn't exist:
    // inputs/a.iso has a name below proj all the same.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {folder.Path("proj/inputs/a.iso  "), "inputs\\a.iso"},
        {folder.Path("proj/inputs/season1/inputs/a.iso"), "inputs\\season1\\inputs\\a.iso"},
        {folder.Path("link/inputs/new.iso"), "inputs\\new.iso"},
        {folder.Path("PROJ/inputs/a.iso"), "inputs\\a.iso"},
        {folder.Path("proj/../proj2/a.iso"), std::nullopt},
        {folder.Path("proj2/a.iso"), std::nullopt},
        {folder.Path("x/proj/a.iso"), std::nullopt},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(NameBelow(proj, path), name) << path.toStdString();
    }
    EXPECT_EQ(NameBelow(folder.Path("link/"), folder.Path("proj/a.iso")), "a.iso");
}

TEST(Paths, AFileIsTheSameFileByEverySpellingWhetherItExistsOrNot) {
    const TestFolder folder;
    folder.Write("proj/output/sub/keep", "");
    QFile::link(folder.Path("proj/output"), folder.Path("lnk"));
    QFile::link(folder.Path("proj"), folder.Path("alias"));
    QFile::link(folder.Path("proj/output/sub"), folder.Path("deep"));
    // Links are followed before .. is applied. As deep leads to proj/output/sub,
    // deep/../uncert.osp is proj/output/uncert.osp; folding the text alone would give uncert.osp
    // beside the link.
    const struct {
        const char* Spelling;
        const char* File;  ///< In proj/, written for the second look.
        bool Same;
    } cases[] = {
        {"lnk/uncert.osp", "output/uncert.osp", true},
        {"alias/uncert.prj", "uncert.prj", true},
        {"deep/../uncert.osp", "output/uncert.osp", true},
        {"proj/OUTPUT/Uncert.OSP", "output/uncert.osp", true},
        {"proj/output /uncert.osp  ", "output/uncert.osp", true},
        {"lnk/NEW/uncert.osp", "output/new/uncert.osp", true},
        // Legitimate neighbours: another file of the folder, and the folder that holds the link.
        {"lnk/uncert.og1", "output/uncert.osp", false},
        {"deep/../uncert.osp", "uncert.osp", false},
        {"alias/output/uncert.prj", "uncert.prj", false},
        {"proj/uncert.prj", "output/uncert.prj", false},
    };
    for (const auto& [spelling, file, same] : cases) {
        const QString path = folder.Path("proj/" + QString(file));
        for (const bool exists : {false, true}) {
            SCOPED_TRACE(std::string(spelling) + (exists ? " existing" : " not yet written"));
            if (exists) {
                folder.Write("proj/" + QString(file), "");
            }
            EXPECT_EQ(SameFile(folder.Path(spelling), path), same);
            EXPECT_EQ(SameFile(path, folder.Path(spelling)), same);
            // The full path, as a stamp takes it, still leads there.
            EXPECT_EQ(SameFile(AbsoluteHostPath(folder.Path(spelling)), path), same);
        }
        // Several rows share a file, and the next one has to start without it for its first look.
        QFile::remove(path);
    }
}

TEST(Paths, ARelativePathIsTakenFromTheFolderGivenAndNotFromTheCurrentOne) {
    // An empty path gives the starting folder, .. is folded away and a separator at the end is
    // dropped. A path with a root or a drive letter is full already, so /start plays no part in
    // it.
    const std::pair<const char*, const char*> cases[] = {
        {".\\", "/start"},
        {"", "/start"},
        {"inputs\\..\\output\\", "/start/output"},
        {"/proj/./inputs/", "/proj/inputs"},
        {"C:\\proj", "C:/proj"},
    };
    for (const auto& [path, full] : cases) {
        EXPECT_EQ(AbsolutePathFrom("/start", path), WithHostSeparators(full)) << path;
    }
}

}  // namespace
}  // namespace lorven::test

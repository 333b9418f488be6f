/*
 * Checks how project files list and read back the names of the model's files, and how a path
 * yields its extension and untitled state.
 */
#include "project/project_files.h"

#include "project/project_names.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

using namespace fileio;

TEST(ProjectFiles, ListTheirKeysInTheOrderThatTheModelsRead) {
    // The base name ends at the first dot, so "a.b.prj" gives files named "a". The two names set
    // next are listed only when the second argument of PrjLines is true.
    ProjectFileList files = FilesNamedAfterPrj("a.b.prj");
    files.Iwq = "q.iwq";
    files.Owq = "q.owq";
    const QStringList inputs{R"(ikw=inputs\a.ikw)", R"(iso=inputs\a.iso)", R"(igr=inputs\a.igr)",
                             R"(isd=inputs\a.isd)", R"(irn=inputs\a.irn)", R"(iro=inputs\a.iro)"};
    const QStringList outputs{R"(og1=output\a.og1)", R"(og2=output\a.og2)", R"(ohy=output\a.ohy)",
                              R"(osm=output\a.osm)", R"(osp=output\a.osp)"};
    EXPECT_EQ(PrjLines(files, false), inputs + outputs);
    EXPECT_EQ(PrjLines(files, true),
              inputs + QStringList{"iwq=q.iwq"} + outputs + QStringList{"owq=q.owq"});
    EXPECT_EQ(LisLines(FilesNamedAfterLis("a.lis")),
              (QStringList{R"(inp=inputs\a.inp)", R"(iro=inputs\a.iro)", R"(irn=inputs\a.irn)",
                           R"(isd=inputs\a.isd)", R"(out=output\a.out)", R"(hyt=output\a.hyt)"}));
}

TEST(ProjectFiles, AFilterStripProjectChangesOnlyTheNamesThatItGives) {
    const TestFolder folder;
    ProjectFileList files{.Iso = "old", .Igr = "old", .Osp = "old"};
    // The later ikw line wins; its first slash becomes a backslash, byte F1 is read as ñ, and two
    // blanks end the name. A value starts after the first equals sign, so owq keeps "a=b". Keys
    // match exactly: "ISO" and "igr " change nothing. The result is false because no iwq line is
    // given.
    EXPECT_FALSE(ReadPrjFile(
        folder.Write("a.prj", CrLf({"owq=a=b", "ikw=first", "a remark",
                                    "  ikw= inputs/sub/a\xF1o.ikw\t", "ISO=new", "igr =new"})),
        files));
    EXPECT_EQ(files, (ProjectFileList{.Ikw = "inputs\\sub/año.ikw  ",
                                      .Iso = "old",
                                      .Igr = "old",
                                      .Osp = "old",
                                      .Owq = "a=b  "}));

    // An iwq key with nothing after it is enough for true.
    EXPECT_TRUE(ReadPrjFile(folder.Write("b.prj", "iwq="), files));
    EXPECT_EQ(files.Iwq, "  ");
}

TEST(ProjectFiles, ASourceAreaProjectStartsFromEmptyNamesAndKeepsItsSlashes) {
    const TestFolder folder;
    EXPECT_EQ(ReadLisFile(folder.Write("a.lis", "hyt=h\ninp=inputs/x.inp\n")),
              (KzProjectFileList{.Inp = "inputs/x.inp  ", .Hyt = "h  "}));
}

TEST(ProjectNames, AFolderNeverCountsAsPartOfTheFilesOwnName) {
    EXPECT_TRUE(IsUntitled("/p/inputs\\Untitled.iso  "));
    EXPECT_FALSE(IsUntitled("/Untitled/inputs\\clay.iso"));
    EXPECT_EQ(WithExtension(".\\inputs\\x.iro  ", "iwq"), ".\\inputs\\x.iwq");
    EXPECT_EQ(WithExtension("v1.2\\x", "iwq"), std::nullopt);
    // The extension starts at the first dot of the file's own name, whatever dots the folder has.
    EXPECT_EQ(ProjectExtension("/v1.2/my.proj.prj  "), "proj.prj");
}

}  // namespace
}  // namespace lorven::test

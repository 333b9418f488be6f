#include "support/consoles.h"
#include "support/window_fixture.h"

// An input editor whose file the project no longer names, once another is typed into the project
// editor: a run puts it away rather than save its values over the file that was given up.
namespace lorven::test {
namespace {

class GivenUpFiles : public WindowTest {
protected:
    GivenUpFiles() {
        folder.AddSample();
        OpenPrj("sample.prj");
    }
};

TEST_F(GivenUpFiles, ARunPutsAwayEveryInputEditorOfAFileThatTheProjectGaveUp) {
    const struct {
        const char *Edit, *Editor, *Box, *FileBox, *Extension;
    } cases[] = {
        {"cmdEditISO", "frmEditiso", "txtSav", "txtSoilPropFile", "iso"},
        {"cmdEditIGR", "frmEditigr", "txtSS", "txtBufferPropFile", "igr"},
        {"cmdEditISD", "frmEditisd", "txtPOR", "txtIncSedPropFile", "isd"},
        {"cmdEditIRN", "frmEditIrn", "txtRpeak", "txtHyetFile", "irn"},
        {"cmdEditIRO", "frmEditiro", "txtSwidth", "txtRunoffFile", "iro"},
    };
    for (const auto& input : cases) {
        SCOPED_TRACE(input.Editor);
        const QString file = QString("inputs/sample.") + input.Extension;
        const QString other = QString("inputs/b.") + input.Extension;
        const QByteArray ours = folder.Read(file);
        folder.Write(other, ours);
        Window("frmEditPrj").Click(input.Edit);
        Window(input.Editor).Type(input.Box, "7");
        Window("frmEditPrj").Type(input.FileBox, QString(other).replace('/', '\\'));
        Window("frmEditPrj").Click("cmdRunProj");
        EXPECT_FALSE(IsShown(input.Editor));
        EXPECT_EQ(folder.Read(file), ours);
        EXPECT_EQ(folder.Read(other), ours);
        EXPECT_THAT(folder.Read("sample.prj"),
                    HasText(QString(other).replace('/', '\\').toLatin1()));
        FinishConsole();
    }
}

}  // namespace
}  // namespace lorven::test

#include "platform/os/files.h"
#include "support/analysis_fixture.h"

namespace lorven::test {
namespace {

constexpr const char* kSourceArea = "frmSenKZParams";
constexpr const char* kStrip = "frmSenVFSParams";

using AnalysisSetups = AnalysisTest;

TEST_F(AnalysisSetups, LeaveNoWindowWithoutTheirProjects) {
    prompts.ExpectMessage("Please Open a Current KZ Project File");
    prompts.CancelFile();
    prompts.ExpectMessage(
        "You selected to run Sensitivity with KZ and LORV - You must select a KZ project");
    Menu("mnuSensParam");

    ExpectProjectQuestion("sample.lis");
    prompts.ExpectMessage("Please Open a Current Lorven Project File");
    prompts.CancelFile();
    prompts.ExpectMessage("Uncertainty with KZ and LORV - You must select a LORV project");
    Menu("mnuUncertKzLorv");
    EXPECT_TRUE(bench.Desk().VisibleWindows().isEmpty());

    RemoveFile(folder.Path("inputs/sample.iso"));
    ExpectProjectQuestion("sample.prj");
    prompts.ExpectMessage("sample.iso");
    prompts.ExpectMessage("Sensitivity with LORV - You must select a LORV project");
    Menu("mnuLorvSensParam");
    EXPECT_FALSE(IsLoaded(kStrip));
}

TEST_F(AnalysisSetups, AskAgainOnlyForTheProjectOfAClosedWindow) {
    SetUpBothModels("mnuSensParam");
    Window(kStrip).Click("cmdSetKZ");
    EXPECT_EQ(bench.Desk().currentSubWindow()->objectName(), kSourceArea);

    bench.Desk().Unload(kStrip);
    ExpectProjectQuestion("sample-wq.prj");
    Window(kSourceArea).Click("cmdSetVFS");
    EXPECT_EQ(Window(kStrip).Text("lblCurLorvenProj"), "sample-wq.prj");

    Window(kStrip).Click("cmdCancel");
    EXPECT_TRUE(bench.Desk().VisibleWindows().isEmpty());
}

TEST_F(AnalysisSetups, ShowTheParticleDiameterAsItsCaptionStands) {
    for (const auto& [menu, window] :
         {std::pair{"mnuLorvSensParam", kStrip}, std::pair{"mnuUncertlorv", "frmUncVFSparams"}}) {
        SetUpFilterStrip(menu);
        const QWidget& tick = Window(window).Control("chkDp");
        EXPECT_EQ(Window(window).Text("chkDp"),
                  "Particle Class Diameter, dp (cm)  (-1 => Model Selects dp based on Soil Type)");
        EXPECT_GE(tick.width(), tick.sizeHint().width()) << window;
        Window(window).Click("cmdCancel");
    }
}

TEST_F(AnalysisSetups, NeverMixOneProjectsValuesWithAnothersFiles) {
    SetUpFilterStrip("mnuLorvSensParam");
    OpenPrj("sample-wq.prj");
    prompts.ExpectMessage("set up for sample.prj, but now sample-wq.prj is open");
    DoSimulations(kStrip, {});

    // Only a project of the project directory can be opened, which may since have changed.
    programFolder.AddSample();
    bench.ConfigValues.ProjDir = programFolder.Path();
    prompts.ChooseFile(programFolder.Path("sample.prj"));
    Menu("mnuOpen");
    bench.ConfigValues.ProjDir = folder.Path();
    prompts.ExpectMessage("but now another sample.prj is open");
    DoSimulations(kStrip, {});

    OpenPrj("sample.prj");
    bench.ConfigValues.ProjDir = programFolder.Path();
    prompts.ExpectMessage("The project directory: " + programFolder.Path());
    DoSimulations(kStrip, {});
}

}  // namespace
}  // namespace lorven::test

/*
 * Sets up analyses on the sample project by queueing the answers to their questions and only then
 * choosing the menu item or clicking the button that asks.
 */
#include "support/analysis_fixture.h"

#include "platform/ui/chart_control.h"

namespace lorven::test {

void AnalysisTest::ExpectProjectQuestion(const QString& project) {
    prompts.ExpectMessage(QString("Please Open a Current %1 Project File")
                              .arg(project.endsWith(".lis") ? "KZ" : "Lorven"));
    prompts.ChooseFile(folder.Path(project));
}

void AnalysisTest::SetUpFilterStrip(const QString& menuItem) {
    ExpectProjectQuestion("sample.prj");
    Menu(menuItem);
}

void AnalysisTest::SetUpBothModels(const QString& menuItem) {
    // Queued in the order in which the analysis asks, the .lis before the .prj.
    ExpectProjectQuestion("sample.lis");
    ExpectProjectQuestion("sample.prj");
    Menu(menuItem);
}

void AnalysisTest::DoSimulations(const QString& window, const QStringList& resultFiles) {
    for (const QString& name : resultFiles) {
        prompts.ChooseFile(folder.Path(name));
    }
    Window(window).Click("cmdDoSim");
}

std::vector<ChartPoint> AnalysisTest::Points(const QString& window) const {
    // at throws if the chart has no series.
    return Window(window).Control<ChartControl>("chtNormal").Data().Series.at(0).Points;
}

}  // namespace lorven::test

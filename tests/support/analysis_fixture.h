#pragma once

#include "platform/chart_data.h"
#include "support/window_fixture.h"

namespace lorven::test {

/// The program on the sample project, with the steps that the analyses have in common.
class AnalysisTest : public WindowTest {
protected:
    AnalysisTest() { folder.AddSample(); }

    /// Answers the next request for a base project with this .lis or .prj.
    void ExpectProjectQuestion(const QString& project);
    /// Chooses the menu item, and the sample for its base projects.
    void SetUpFilterStrip(const QString& menuItem);
    void SetUpBothModels(const QString& menuItem);

    /// Runs the batch of a set-up window, which has to ask for just these result files.
    void DoSimulations(const QString& window, const QStringList& resultFiles);

    /// The line in a chart window.
    std::vector<ChartPoint> Points(const QString& window) const;
};

}  // namespace lorven::test

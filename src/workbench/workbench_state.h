#pragma once

#include <QString>

#include "engine/analysis_params.h"
#include "workbench/open_project.h"

namespace lorven {

/// What the program remembers between two commands, apart from the projects.
struct WorkbenchState {
    /// Batches leave their working files in place. Never stored.
    bool DebugMode = false;
    /// Which models the analysis that is being set up runs.
    AnalysisMode Mode = AnalysisMode::None;
    /// The projects that it is based on, which may since have been closed or replaced.
    ProjectIdentity BaseKzProject;
    ProjectIdentity BaseProject;

    /// The file that ViewGeneralOutputFile showed last.
    QString LastViewedOutputFile;
};

}  // namespace lorven

#pragma once

#include <QString>

#include "engine/analysis_params.h"

namespace lorven {

/// What the program remembers between two commands, apart from the project model.
struct WorkbenchState {
    /// Batches leave their working files in place. Never stored.
    bool DebugMode = false;
    /// Which models the analysis that is being set up runs.
    AnalysisMode Mode = AnalysisMode::None;
    /// The projects whose inputs its set-up has loaded; empty for none.
    QString BaseKzProjectName;
    QString BaseProjectName;

    /// The next opening of a project takes the one chosen last, without a dialog.
    bool ReopenRequested = false;
    QString LastProjectPath;
    QString LastKzProjectPath;

    /// The source-area project, or its input, has changes that a run must save first.
    bool KzProjectDirty = false;
    bool KzInputDirty = false;

    /// The project's "Untitled" overland-flow file isn't its own yet: a file of that name was left
    /// by another project.
    bool IkwIsNew = false;

    /// The file that ViewGeneralOutputFile showed last.
    QString LastViewedOutputFile;
};

}  // namespace lorven

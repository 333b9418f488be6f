#pragma once

#include "project/project_model.h"

namespace lorven::standin {

/// Reads a filter-strip project and the input files that it names, relative to `folder` (the
/// current folder when empty). OverlandFlow.WqOption is Pesticides only when the flag is set and
/// the project names an .iwq file. Throws when a file is missing or damaged.
ProjectModel ReadStripProject(const QString& path, const QString& folder = {});

/// Throws, naming the value and its file, when the strip model can't work with the inputs.
void CheckStripInputs(const ProjectModel& model);

}  // namespace lorven::standin

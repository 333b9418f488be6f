#pragma once

#include <QStringList>

#include "project/external_models.h"

// The command file tempbat.bat, by which a launcher runs a model. It is written into the folder
// that holds both the projects and the model. Each function returns the file's path, and throws
// before anything is written when a name can't be run.
namespace lorven {

inline constexpr int kMaxBatchProjects = 25;

/// For one project, named relative to `folder`, a full path: a relative one would mean another
/// folder after the change of folder.
QString WriteLaunchFile(ExternalModel model, const QString& folder, const QString& projectName);

/// For one to kMaxBatchProjects projects of one folder, given by their full paths.
QString WriteBatchLaunchFile(ExternalModel model, const QStringList& projectPaths);

}  // namespace lorven

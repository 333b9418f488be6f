#pragma once

#include <functional>

#include "engine/batch_run_control.h"
#include "engine/samplers.h"
#include "project/project_model.h"

namespace lorven {

/// The most samples, steps or grid points that one result file may be asked for.
inline constexpr int kMaxBatchRuns = 32767;

/// The base projects as they were when a batch began. It is a copy, so neither the batch nor the
/// editors can disturb the other.
struct BaseProjects {
    QString ProjectDir;  ///< A full path.
    QString KzProjectName;
    QString LorvenProjectName;
    ProjectModel Model;
    bool WaterQuality = false;  ///< The tick of the filter-strip project.
};

/// Asks the user for a result file. `name` goes in as the proposal and comes out as a full path;
/// false means that none was chosen.
using ResultFileChooser = std::function<bool(QString& name, const QString& extension)>;

/// What every driver is handed besides its plan. A driver returns when its runs are done or
/// cancelled. It throws an Error with the message for the user when the plan is refused, when no
/// result file is chosen and when a file can't be written; the rows written until then stay.
struct Batch {
    BaseProjects Base;
    bool DebugMode = false;  ///< Keeps the working projects when the batch ends.
    BatchRunControl& Control;
    statdist::SubtractiveRandom& Random;
    ResultFileChooser ChooseResultFile;
};

}  // namespace lorven

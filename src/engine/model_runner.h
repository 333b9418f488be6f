#pragma once

#include "engine/batch_run_control.h"

namespace lorven::ExecRun {

// The return codes that come from us rather than from a model.
inline constexpr int kNotStarted = -1;
/// The models reported success, but left no complete summary.
inline constexpr int kNoSummary = -9;
/// The model was still running when the batch was cancelled.
inline constexpr int kStillRunning = 259;

/// What BatchRunControl::Waited reports.
enum WaitCode : int { kWaitEnded = 0, kWaitTimedOut = 258, kWaitFailed = -1 };

/// Runs a model on a project, unseen and without input, and returns its exit code. Events are
/// handled meanwhile. A cancel, or the end of our own program, ends the model with its children.
int RunModelAndWait(const QString& program, const QString& project, const QString& workingDirectory,
                    BatchRunControl& control);

/// The sum of the two exit codes, except that two failures never add up to a success.
int CombineExitCodes(int kzCode, int lorvenCode);

}  // namespace lorven::ExecRun

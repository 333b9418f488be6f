/*
 * Times the runs and announces a cancel, which also stays readable as a flag.
 */
#include "engine/batch_run_control.h"

#include <cmath>

namespace lorven {

void BatchRunControl::StartRuns() {
    runStartTime_.start();
    emit RunsStarted();
}

int BatchRunControl::ElapsedSeconds() const {
    return runStartTime_.isValid() ? static_cast<int>(std::lrint(runStartTime_.elapsed() / 1000.0))
                                   : 0;
}

void BatchRunControl::Cancel() {
    // Set before the signal, so that its slots already find CancelRequested true.
    cancelRequested_ = true;
    emit Cancelled();
}

}  // namespace lorven

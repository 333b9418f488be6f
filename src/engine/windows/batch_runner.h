#pragma once

#include "engine/batch.h"
#include "platform/ui/desktop.h"

namespace lorven {

/// A driver with its plan.
using BatchDriver = std::function<void(const Batch&)>;

/// Runs the program's batches, one at a time, each with the progress window.
class BatchRunner {
public:
    explicit BatchRunner(Desktop& desktop) : desktop_(desktop) {}

    /// Throws while a batch is running: a second one would share its working files.
    void RefuseWhileRunning() const;

    /// Returns when the driver does, and passes on what it throws. The other windows stay usable
    /// meanwhile.
    void Run(const BaseProjects& base, bool debugMode, const ResultFileChooser& chooseResultFile,
             const BatchDriver& driver);

private:
    Desktop& desktop_;
    statdist::SubtractiveRandom random_;
    bool running_ = false;
};

}  // namespace lorven

#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace lorven {

/// The link between one running batch and whoever watches it: the driver reports through the
/// signals, and the watcher may cancel.
class BatchRunControl : public QObject {
    Q_OBJECT

public:
    /// Announces a series of runs; the elapsed time counts from here.
    void StartRuns();
    int ElapsedSeconds() const;

    /// Ends the running model, and no further one is started.
    void Cancel();
    bool CancelRequested() const { return cancelRequested_; }

signals:
    void RunsStarted();
    void RunStarting(int number, int lastReturnCode);
    /// Sent only by the drivers that know how far they have got.
    void PercentReached(int percent);
    /// Sent when a model ends, and every few seconds until then.
    void Waited(int elapsedSeconds, int waitCode);
    void Cancelled();

private:
    QElapsedTimer runStartTime_;
    bool cancelRequested_ = false;
};

}  // namespace lorven

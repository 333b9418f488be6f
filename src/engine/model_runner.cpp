#include "engine/model_runner.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/os/process.h"

namespace lorven::ExecRun {
namespace {

constexpr int kWaitStepMs = 5000;

/// Handles events until the model has ended, the batch is cancelled or our program quits.
void Wait(const QProcess& model, BatchRunControl& control) {
    QEventLoop loop;
    // A start can fail on the spot. One round of events keeps Cancel alive even then.
    if (model.state() == QProcess::NotRunning) {
        loop.processEvents();
        return;
    }
    QObject::connect(&model, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&model, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&control, &BatchRunControl::Cancelled, &loop, &QEventLoop::quit);

    QTimer step;
    step.callOnTimeout([&] { emit control.Waited(control.ElapsedSeconds(), kWaitTimedOut); });
    step.start(kWaitStepMs);
    loop.exec();
}

}  // namespace

int RunModelAndWait(const QString& program, const QString& project, const QString& workingDirectory,
                    BatchRunControl& control) {
    if (control.CancelRequested()) {
        return kStillRunning;
    }
    ChildProcess model;
    model.setStandardOutputFile(QProcess::nullDevice());
    model.setStandardErrorFile(QProcess::nullDevice());
    model.Start(program, {project}, workingDirectory);
    Wait(model, control);

    if (model.state() != QProcess::NotRunning) {
        model.KillWithChildren();
        control.Cancel();
        return kStillRunning;
    }
    const bool started = model.error() != QProcess::FailedToStart;
    emit control.Waited(control.ElapsedSeconds(), started ? kWaitEnded : kWaitFailed);
    return started ? model.ReturnCode() : kNotStarted;
}

int CombineExitCodes(int kzCode, int lorvenCode) {
    // Crash codes fill all 32 bits, so the sum may wrap round.
    const auto sum =
        static_cast<int>(static_cast<unsigned>(kzCode) + static_cast<unsigned>(lorvenCode));
    return sum == 0 ? kzCode : sum;
}

}  // namespace lorven::ExecRun

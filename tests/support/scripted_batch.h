#pragma once

#include "engine/batch.h"
#include "support/test_folder.h"

namespace lorven::test {

/// The inputs of field.lis and strip.prj, with a strip of 8 m in two segments.
ProjectModel SmallProject();

/// A summary with the outputs 1 to 9, SDR 0.45, RDR 0.6, 55 mm of rain, a source area of 5000 m²
/// and a strip of 250 m².
QByteArray FixedSummary();

/// A batch on a small project whose models are scripts. Until a test replaces them, they succeed,
/// lorv leaves FixedSummary(), and the result file is the one proposed, in output/.
class ScriptedBatch : public testing::Test {
protected:
    ScriptedBatch();

    /// Makes lorv run the commands after it has written its summary.
    void AfterLorv(const QByteArray& commands) const;
    /// Cancels the batch as soon as a model has created the file.
    void CancelOnceThereIs(const QString& name);

    QStringList Lines(const QString& name) const;
    /// One blank-separated field of every line from `firstLine` (counted from 0) on, joined by
    /// blanks.
    QString Column(const QString& name, int firstLine, int field) const;

    TestFolder folder;
    BatchRunControl control;
    statdist::SubtractiveRandom random{0};
    Batch batch;
};

}  // namespace lorven::test

#pragma once

#include <QMap>

#include "support/test_folder.h"

namespace lorven::test {

/// Projects that could overwrite each other: two that share no value, one whose inputs are damaged
/// or missing, and what an earlier "Untitled" left. A second project directory holds namesakes of
/// them all, with other values. The models do nothing, so only the workbench changes a file.
class RivalProjects {
public:
    static constexpr const char* kOtherDirectory = "other";

    explicit RivalProjects(const TestFolder& folder);

    /// The projects and inputs that existed at the last call and don't hold the same values now.
    QStringList ChangedFiles();

private:
    void AddProject(const QString& directory, const QString& name, bool waterQuality);
    double NextValue() { return ++count_ / 10000.0; }

    const TestFolder& folder_;
    int count_ = 0;
    QMap<QString, QByteArray> values_;
};

}  // namespace lorven::test

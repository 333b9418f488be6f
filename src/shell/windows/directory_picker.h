#pragma once

#include <QFileSystemModel>
#include <QTreeView>

#include "workbench/windows/workbench.h"

namespace lorven {

/// Lets the user pick the project directory.
class DirectoryPicker : public ChildWindow {
public:
    static constexpr const char* kName = "frmSetDir";

    /// Starts at `folder`; "OK" hands the chosen folder to `take`.
    DirectoryPicker(Workbench& bench, const QString& folder,
                    const std::function<void(const QString&)>& take);

private:
    QString ChosenFolder() const;
    void MoveTo(const QString& folder);

    QFileSystemModel* folders_ = new QFileSystemModel(this);
    QTreeView* list_ = Named("dirKZProj", new QTreeView);
};

}  // namespace lorven

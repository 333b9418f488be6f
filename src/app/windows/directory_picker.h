#pragma once

#include <QFileSystemModel>
#include <QTreeView>

#include "app/windows/workbench.h"

namespace lorven {

/// Lets the user pick the project directory for the set-up window.
class DirectoryPicker : public ChildWindow {
public:
    static constexpr const char* kName = "frmSetDir";

    explicit DirectoryPicker(Workbench& bench);

private:
    QString ChosenFolder() const;
    void MoveTo(const QString& folder);

    QFileSystemModel* folders_ = new QFileSystemModel(this);
    QTreeView* list_ = Named("dirKZProj", new QTreeView);
};

}  // namespace lorven

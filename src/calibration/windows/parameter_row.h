#pragma once

#include <array>

#include "calibration/parameters.h"
#include "platform/ui/controls.h"

namespace lorven {

/// One parameter of a calibration window: three options, and the boxes that they open and close.
/// The controls belong to the grid's window.
class ParameterRow {
public:
    /// Adds the titles of the columns to the grid.
    static void AddTitles(QGridLayout* grid);

    /// Adds the controls to the grid; `index` counts the rows from the top.
    ParameterRow(QGridLayout* grid, int index, const QString& label);

    /// Selects "No".
    void Reset() const;
    RowSetting Setting() const;

private:
    /// In the order of RowChoice.
    std::array<QRadioButton*, 3> options_{};
    QLineEdit* new_;
    QLineEdit* min_;
    QLineEdit* max_;
};

}  // namespace lorven

#pragma once

#include "calibration/inverse_settings.h"
#include "platform/ui/child_window.h"

namespace lorven {

/// Edits how the calibrator is to run. An option takes effect at once, the boxes when saved.
class AdvancedSettingsWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmAdvSetInv";

    AdvancedSettingsWindow(Desktop& desktop, InverseSettings& settings);

    /// Shows the settings in force for the calibration window of that name, with which it goes.
    void Open(const QString& owner);
    /// Whether it was last opened for the calibration window of that name.
    bool BelongsTo(const QString& owner) const { return owner == owner_; }
    /// Shows the settings that are in force, in place of whatever was typed.
    void Fill();

private:
    struct YesOrNo {
        QRadioButton* Yes;
        QRadioButton* No;
    };

    QWidget* MakeChoice(const YesOrNo& options, bool& setting);
    void SaveAndClose();

    InverseSettings& settings_;
    QString owner_;
    QLineEdit* iterations_ = MakeTextBox("txtIter");
    QLineEdit* fileName_ = MakeTextBox("txtOutFile");
    YesOrNo plot_{MakeOption("Option1(0)", "y"), MakeOption("Option2(1)", "n")};
    YesOrNo constrain_{MakeOption("Option3(0)", "y"), MakeOption("Option4(1)", "n")};
};

}  // namespace lorven

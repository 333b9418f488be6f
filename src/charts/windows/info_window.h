#pragma once

#include "platform/ui/child_window.h"

namespace lorven {

/// A small note to the user. Unless it is given another text, it says how to paste a copied chart.
class InfoWindow : public ChildWindow {
public:
    static constexpr const char* kName = "frmInfo";

    explicit InfoWindow(Desktop& desktop);

    void SetText(const QString& text) { info_->setText(text); }

private:
    QLabel* info_;
};

}  // namespace lorven

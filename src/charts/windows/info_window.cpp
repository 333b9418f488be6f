/*
 * Shows a short text in a coloured window with a Dismiss button, starting with the hint on
 * pasting, which SetText can replace.
 */
#include "charts/windows/info_window.h"

namespace lorven {
namespace {

constexpr QColor kDarkTeal(0, 64, 64);
constexpr int kTextMarginPixels = 8;
constexpr const char* kPasteHint =
    "In your application - Use Paste to copy the data or Paste Special to Copy the image. "
    "For example, in Word Paste Special as a Picture (better quality for printing) or "
    "Paste to copy the data used to create the graph.";

}  // namespace

InfoWindow::InfoWindow(Desktop& desktop)
    : ChildWindow(desktop, "Info Form - Click Dismiss to Close", TwipsSize(4800, 3100)),
      info_(MakeWrappedLabel(kPasteHint, "lblInfo")) {
    info_->setMargin(kTextMarginPixels);
    // The label gets colours of its own, so that the text stands on a light panel within the dark
    // window set below.
    SetColors(info_, kLightGrey, Qt::black);
    SetContents(Column({info_, Row({Stretch{}, MakeCloseButton("cmdDismiss", "Dismiss")})}));
    SetColors(widget(), kDarkTeal, Qt::white);
}

}  // namespace lorven

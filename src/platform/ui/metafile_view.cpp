/*
 * Converts a metafile to SVG once, on loading, and keeps the renderer, which each repaint
 * stretches over the inside of the frame.
 */
#include "platform/ui/metafile_view.h"

#include <QPainter>

#include "platform/os/error.h"
#include "platform/os/metafile.h"

namespace lorven {

MetafileView::MetafileView() {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MetafileView::Load(const QString& path) {
    // The old picture goes first, so the frame is empty even if the conversion throws. The repaint
    // requested here is only queued, and so finds the new picture.
    Clear();
    if (!picture_.emplace(MetafileAsSvg(path)).isValid()) {
        Clear();
        throw Error("The picture is damaged.", path);
    }
}

void MetafileView::Clear() {
    picture_.reset();
    update();
}

void MetafileView::paintEvent(QPaintEvent* event) {
    if (picture_) {
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        // A metafile is drawn for paper, and need not bring a background.
        painter.fillRect(contentsRect(), Qt::white);
        picture_->render(&painter, contentsRect());
    }
    QFrame::paintEvent(event);
}

}  // namespace lorven

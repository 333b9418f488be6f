#pragma once

#include <QImage>

namespace lorven {

/// One thing in the three forms that other programs may ask the clipboard for.
struct ClipboardContent {
    QByteArray Picture;  ///< A vector picture, as SVG.
    QImage Bitmap;
    QString Text;
};

void PutOnClipboard(const ClipboardContent& content);

/// The vector picture that the clipboard holds now, whoever put it there; empty without one.
QByteArray ClipboardPicture();

}  // namespace lorven

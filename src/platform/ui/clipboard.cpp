/*
 * Offers one picture to other programs in several formats at once, and reads back only the SVG
 * form.
 */
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lorven {
namespace {

constexpr const char* kPictureFormat = "image/svg+xml";

}  // namespace

void PutOnClipboard(const ClipboardContent& content) {
    auto* data = new QMimeData;
    data->setData(kPictureFormat, content.Picture);
    data->setImageData(content.Bitmap);
    data->setText(content.Text);
    // The clipboard takes ownership of the data, so nothing here deletes it.
    QGuiApplication::clipboard()->setMimeData(data);
}

QByteArray ClipboardPicture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr ? data->data(kPictureFormat) : QByteArray();
}

}  // namespace lorven

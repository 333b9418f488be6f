/*
 * Draws SVG resources into pixmaps with as many pixels as the screen's scale calls for, and wraps
 * them in labels of fixed size.
 */
#include "platform/ui/picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/ui/controls.h"

namespace lorven {

QPixmap RenderPicture(const QString& resource) {
    QSvgRenderer picture(resource);
    const qreal scale = qGuiApp->devicePixelRatio();
    // At a scale of 2, a 24 by 24 picture gets 48 by 48 pixels; the ratio set below brings it back
    // to 24 by 24 on screen.
    QPixmap pixmap(picture.defaultSize() * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QWidget* MakePicture(const QString& name, const QString& resource) {
    auto* picture = Named(name, new QLabel);
    picture->setPixmap(RenderPicture(resource));
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return picture;
}

}  // namespace lorven

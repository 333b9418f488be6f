#include "platform/ui/picture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QSvgWidget>

#include "platform/ui/controls.h"

namespace lorven {

QWidget* MakePicture(const QString& name, const QString& resource) {
    auto* picture = Named(name, new QSvgWidget(resource));
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return picture;
}

QIcon MakeIcon(const QString& resource) {
    QSvgRenderer picture(resource);
    QIcon icon;
    for (const int side : {16, 32, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        picture.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace lorven

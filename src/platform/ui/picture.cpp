#include "platform/ui/picture.h"

#include <QSvgWidget>

#include "platform/ui/controls.h"

namespace lorven {

QWidget* MakePicture(const QString& name, const QString& resource) {
    auto* picture = Named(name, new QSvgWidget(resource));
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return picture;
}

}  // namespace lorven

#pragma once

#include <QPixmap>
#include <QWidget>

// The program's own SVG pictures, at the size of their view box and as sharp as the screen allows.
namespace lorven {

QPixmap RenderPicture(const QString& resource);
QWidget* MakePicture(const QString& name, const QString& resource);

}  // namespace lorven

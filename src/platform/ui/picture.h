#pragma once

#include <QIcon>
#include <QWidget>

namespace lorven {

/// Shows one of the program's own SVG pictures, at the size of its view box.
QWidget* MakePicture(const QString& name, const QString& resource);
/// An icon made from one of them. Given the name, QIcon would first load every image plug-in,
/// which slows the start.
QIcon MakeIcon(const QString& resource);

}  // namespace lorven

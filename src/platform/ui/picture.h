#pragma once

#include <QWidget>

namespace lorven {

/// Shows one of the program's own SVG pictures, at the size of its view box.
QWidget* MakePicture(const QString& name, const QString& resource);

}  // namespace lorven

#pragma once

#include <QByteArray>
#include <QString>

namespace lorven {

/// The enhanced metafile (.emf) as an SVG document. A separate program converts it, so a damaged
/// picture can't bring us down. Throws when the picture is missing or damaged, or the converter
/// isn't installed.
QByteArray MetafileAsSvg(const QString& path);

}  // namespace lorven

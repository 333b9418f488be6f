#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace lorven::standin {

/// One line and one set of rings over axes that start at 0.
struct Plot {
    QString Title;
    QString XTitle;
    QString YTitle;
    QList<QPointF> Line;
    QList<QPointF> Rings;
};

/// Writes the plot as an enhanced metafile that says it comes from a stand-in.
void WritePlot(const QString& path, const Plot& plot);

}  // namespace lorven::standin

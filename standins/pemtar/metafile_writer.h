#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace lorven::standin {

/// Builds an enhanced metafile (.emf) of lines, rings and texts. The origin is at the top left.
class MetafileWriter {
public:
    /// The values are the format's own text alignments, on the baseline.
    enum class Align { Left = 24, Right = 26, Centre = 30 };

    MetafileWriter(QSize size, int textHeight);

    /// The pen for what follows; `colour` is 0xBBGGRR.
    void SetPen(qint32 colour, int width);
    void Line(const QList<QPoint>& points);
    void Ring(QPoint centre, int radius);
    void Text(QPoint at, Align align, const QString& text);

    /// The whole file.
    QByteArray Bytes() const;

private:
    void Add(qint32 type, const QByteArray& body);

    QSize size_;
    QByteArray records_;
    qint32 recordCount_ = 0;
    qint32 lastHandle_ = 0;
};

}  // namespace lorven::standin

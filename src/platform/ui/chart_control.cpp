#include "platform/ui/chart_control.h"

#include <QBuffer>
#include <QSvgGenerator>

#include <qcustomplot.h>

#include "platform/ui/chart_drawing.h"
#include "platform/ui/chart_scales.h"
#include "platform/ui/clipboard.h"

namespace lorven {
namespace {

constexpr int kPixelsPerInch = 96;
// A bitmap of the screen's resolution looks blurred in a printed report.
constexpr double kBitmapScale = 3;

QByteArray VectorPicture(QCustomPlot& plot, QSize size, const QString& title) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kPixelsPerInch);
    generator.setSize(size);
    generator.setViewBox(QRect({}, size));
    // The generator writes these two texts into the picture without escaping them.
    generator.setTitle(title.toHtmlEscaped());
    generator.setDescription({});

    QCPPainter painter(&generator);
    painter.setMode(QCPPainter::pmNonCosmetic);
    plot.toPainter(&painter, size.width(), size.height());
    painter.end();
    return buffer.data();
}

QString CellText(double value) {
    return QString::number(value, 'G', 15);
}

/// A heading row, then a row for each bar or point, with a pair of columns for each series.
QString TabSeparatedText(const ChartData& chart) {
    const QString xTitle = chart.XAxis.Title.simplified();
    const QString yTitle = chart.YAxis.Title.simplified();
    QList<QStringList> rows(1);
    if (chart.Type == ChartType::Bar) {
        rows[0] << xTitle << yTitle;
    }
    for (const ChartBar& bar : chart.Bars) {
        rows.append({bar.Label, CellText(bar.Value)});
    }
    for (const ChartSeries& series : chart.Series) {
        const qsizetype column = rows[0].size();
        rows[0] << xTitle << (series.Label.isEmpty() ? yTitle : series.Label);
        rows.resize(std::max<qsizetype>(rows.size(), std::ssize(series.Points) + 1));
        qsizetype row = 0;
        for (const ChartPoint& point : series.Points) {
            rows[++row].resize(column);
            rows[row] << CellText(point.X) << CellText(point.Y);
        }
    }

    QString text;
    for (const QStringList& row : rows) {
        text += row.join('\t') + '\n';
    }
    return text;
}

}  // namespace

ChartControl::ChartControl(QWidget* parent)
    : QWidget(parent), chart_(WithDrawnScales({})), plot_(new QCustomPlot(this)) {
    plot_->setFocusPolicy(Qt::NoFocus);
    PrepareChartPlot(*plot_);
}

void ChartControl::SetData(const ChartData& chart) {
    chart_ = WithDrawnScales(chart);
    setAccessibleName(chart_.Title.isEmpty() ? chart_.YAxis.Title : chart_.Title);
    Redraw();
}

void ChartControl::EditCopy() {
    Redraw();
    PutOnClipboard({.Picture = VectorPicture(*plot_, size(), chart_.Title),
                    .Bitmap = plot_->toPixmap(width(), height(), kBitmapScale).toImage(),
                    .Text = TabSeparatedText(chart_)});
}

void ChartControl::SetPreferredSize(QSize size) {
    preferredSize_ = size;
    updateGeometry();
}

void ChartControl::resizeEvent(QResizeEvent* /*event*/) {
    Redraw();
}

void ChartControl::Redraw() {
    plot_->resize(size());
    // A widget that is still hidden gets no resize event to do this for us.
    plot_->setViewport(rect());
    DrawChart(*plot_, chart_);
}

}  // namespace lorven

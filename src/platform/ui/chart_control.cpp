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
/// A page gives the picture at least this room, 6.5 by 6.25 inches. A larger chart is laid out
/// anew for it, because its text would shrink with it until nobody could read it.
constexpr QSize kLargestPicture(624, 600);

void Paint(QCustomPlot& plot, QCPPainter& painter) {
    painter.setMode(QCPPainter::pmNonCosmetic);
    // Otherwise smooth lines are shifted by half a pixel, which is right only on the screen's grid.
    painter.setMode(QCPPainter::pmVectorized);
    plot.toPainter(&painter, plot.width(), plot.height());
    painter.end();
}

QByteArray VectorPicture(QCustomPlot& plot, const QString& title) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kPixelsPerInch);
    generator.setSize(plot.size());
    generator.setViewBox(plot.rect());
    // The generator writes these two texts into the picture without escaping them.
    generator.setTitle(title.toHtmlEscaped());
    generator.setDescription({});

    QCPPainter painter(&generator);
    Paint(plot, painter);
    return buffer.data();
}

QImage Bitmap(QCustomPlot& plot) {
    QImage bitmap(plot.size() * kBitmapScale, QImage::Format_RGB32);
    QCPPainter painter(&bitmap);
    painter.scale(kBitmapScale, kBitmapScale);
    Paint(plot, painter);
    return bitmap;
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

bool ChartControl::Shows(const ChartData& chart) const {
    return WithDrawnScales(chart) == chart_;
}

void ChartControl::EditCopy() {
    QCustomPlot picture(this);
    PrepareChartPlot(picture);
    DrawChart(picture, chart_,
              size().scaled(size().boundedTo(kLargestPicture), Qt::KeepAspectRatio));
    PutOnClipboard({.Picture = VectorPicture(picture, chart_.Title),
                    .Bitmap = Bitmap(picture),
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
    DrawChart(*plot_, chart_, size());
}

}  // namespace lorven

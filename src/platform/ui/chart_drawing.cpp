#include "platform/ui/chart_drawing.h"

#include <QTextLayout>
#include <array>

#include <qcustomplot.h>

#include "platform/ui/chart_scales.h"

namespace lorven {
namespace {

// Sizes are in pixels, so that text keeps its proportions on the screen, in a picture and on paper.
constexpr int kTextSize = 11;
constexpr int kTitleSize = 12;
constexpr int kGap = 8;
constexpr double kLineWidth = 1.4;
constexpr double kMarkerSize = 6;
constexpr double kBarWidth = 0.6;
constexpr int kMarkersPerSeries = 12;

// The torn end of a bar: its teeth, and how much of the Y axis they take.
constexpr int kTeeth = 5;
constexpr double kToothShare = 0.05;
/// The share of the width that stays blank at the right: a portrait page's frame crosses the
/// picture 1/65 from that edge.
constexpr double kRightMarginShare = 0.025;

// Lengths that share no factor: no two of the first 36 series have the same marker and dashes, so
// they can be told apart in grey too.
using Marker = QCPScatterStyle;
constexpr std::array kMarkers = {Marker::ssDisc,  Marker::ssSquare,           Marker::ssTriangle,
                                 Marker::ssCross, Marker::ssCircle,           Marker::ssDiamond,
                                 Marker::ssStar,  Marker::ssTriangleInverted, Marker::ssPlus};
constexpr std::array kDashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
constexpr std::array<QRgb, 7> kColors = {0x0b5394, 0xc0392b, 0x1b7837, 0x762a83,
                                         0xb36b00, 0x008b8b, 0x303030};
constexpr QRgb kBarColor = 0x6fa8dc;
constexpr QRgb kGridColor = 0xdddddd;

QFont ChartFont(const QCustomPlot& plot, int pixelSize, bool bold = false) {
    QFont font(QFontInfo(plot.font()).family());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

/// The text broken into lines. Phrases that two blanks set apart are kept whole where possible.
QString Wrapped(QString text, const QFont& font, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    while (!(text = text.trimmed()).isEmpty()) {
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(width);
        qsizetype length = std::max(1, line.textLength());
        layout.endLayout();
        const qsizetype phraseEnd = text.left(length).lastIndexOf("  ");
        if (length < text.size() && phraseEnd > length / 2) {
            length = phraseEnd;
        }
        lines << text.left(length).trimmed();
        text.remove(0, length);
    }
    return lines.join('\n');
}

int WidestText(const QStringList& texts, const QFont& font) {
    return QFontMetrics(font).size(0, texts.join('\n')).width();
}

/// A curve that may touch the frame: its points are cut to the axes' ranges beforehand, because
/// the vector picture knows no clipping.
class Curve : public QCPCurve {
public:
    Curve(QCustomPlot& plot, const QPen& pen) : QCPCurve(plot.xAxis, plot.yAxis) {
        setPen(pen);
        setLayer("data");
    }
    void Add(const ChartPoint& point) { addData(point.X, point.Y); }

protected:
    QRect clipRect() const override { return parentPlot()->viewport(); }
};

void AddText(QCustomPlot& plot, const QString& text, const ChartPoint& at, Qt::Alignment side) {
    auto* item = new QCPItemText(&plot);
    item->setLayer("data");
    item->setClipToAxisRect(false);
    item->setFont(ChartFont(plot, kTextSize));
    item->setPadding({0, 2, 0, 2});
    item->setPositionAlignment(side | Qt::AlignHCenter);
    item->position->setCoords(at.X, at.Y);
    item->setText(text);
}

void AddSeries(QCustomPlot& plot, const ChartData& chart, std::size_t index) {
    const std::vector<ChartPoint>& points = chart.Series[index].Points;
    const QColor color(kColors[index % kColors.size()]);
    const QPen pen(color, kLineWidth, kDashes[index % kDashes.size()], Qt::FlatCap, Qt::RoundJoin);
    for (const auto& run : VisibleRuns(points, chart.XAxis.Scale, chart.YAxis.Scale)) {
        auto* line = new Curve(plot, pen);
        for (const ChartPoint& point : run) {
            line->Add(point);
        }
    }

    // A lone line needs no markers, but a lone point would not show without one.
    const auto atFirst = [&](const ChartPoint& point) { return point == points.front(); };
    if (chart.Series.size() == 1 && !chart.ShowLegend &&
        !std::all_of(points.begin(), points.end(), atFirst)) {
        return;
    }
    const Marker marker(kMarkers[index % kMarkers.size()], color, Qt::white, kMarkerSize);
    auto* markers = new Curve(plot, pen);
    markers->setLineStyle(QCPCurve::lsNone);
    markers->setScatterStyle(marker);
    const std::size_t stride = std::max<std::size_t>(1, points.size() / kMarkersPerSeries);
    for (std::size_t i = index % stride; i < points.size(); i += stride) {
        if (IsInside(points[i], chart.XAxis.Scale, chart.YAxis.Scale)) {
            markers->Add(points[i]);
        }
    }

    auto* sample = new Curve(plot, pen);
    sample->setScatterStyle(marker);
    sample->setName(chart.Series[index].Label);
    sample->addToLegend();
}

/// Adds one end of a bar to its outline, from `fromX` to `toX`. A depth other than 0 gives it
/// teeth.
void AddBarEnd(Curve& outline, double fromX, double toX, double y, double depth) {
    const int steps = depth == 0 ? 1 : 2 * kTeeth;
    for (int step = 0; step <= steps; ++step) {
        outline.Add({std::lerp(fromX, toX, 1.0 * step / steps), y + (step % 2 == 0 ? depth : 0)});
    }
}

/// An end of the bar that lies beyond the axis is drawn as torn off.
void AddBar(QCustomPlot& plot, double place, double value, const ValueScale& scale) {
    const auto [low, high] = std::minmax({0.0, value});
    const double bottom = std::clamp(low, scale.Minimum, scale.Maximum);
    const double top = std::clamp(high, scale.Minimum, scale.Maximum);
    const double depth =
        std::min(kToothShare * (scale.Maximum - scale.Minimum), (top - bottom) / 2);
    const auto isCut = [&](double end) { return !IsInside({end, end}, scale, scale); };
    const double left = place - kBarWidth / 2;
    const double right = place + kBarWidth / 2;

    auto* outline = new Curve(plot, QColor(kColors[0]));
    outline->setBrush(QColor(kBarColor));
    outline->setAntialiased(isCut(low) || isCut(high));
    outline->setAntialiasedFill(outline->antialiased());
    AddBarEnd(*outline, left, right, top, isCut(high) ? -depth : 0);
    AddBarEnd(*outline, right, left, bottom, isCut(low) ? depth : 0);
    outline->Add({left, isCut(high) ? top - depth : top});
    AddText(plot, QString::number(value, 'G', 6), {place, top}, Qt::AlignBottom);
}

void AddBars(QCustomPlot& plot, const ChartData& chart) {
    double place = 0.5;
    for (const ChartBar& bar : chart.Bars) {
        AddBar(plot, place++, bar.Value, chart.YAxis.Scale);
    }
    plot.xAxis->setRange(0, std::max(1.0, place - 0.5));
}

/// Ticks every division, and numbers every `stride`-th.
void SetTicks(QCPAxis& axis, const ValueScale& scale, const QStringList& labels, int stride) {
    const auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    for (int index = 0; index <= scale.MajorDivision; ++index) {
        ticker->addTick(TickValue(scale, index), index % stride == 0 ? labels[index] : QString());
    }
    ticker->setSubTickCount(scale.MinorDivision - 1);
    axis.setTicker(ticker);
    axis.setRange(scale.Minimum, scale.Maximum);
}

int LabelStride(const ValueScale& scale, int labelLength, int axisLength) {
    return 1 + labelLength * scale.MajorDivision / std::max(1, axisLength);
}

void LabelBars(QCPAxis& axis, const std::vector<ChartBar>& bars, int axisLength) {
    const auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    const int room = axisLength / std::max<int>(1, std::ssize(bars)) - kGap;
    double place = 0.5;
    for (const ChartBar& bar : bars) {
        ticker->addTick(place++, Wrapped(bar.Label, axis.tickLabelFont(), room));
    }
    axis.setTicker(ticker);
}

/// Draws the X axis's line where it crosses inside the plot, with its numbers if they follow it.
void AddCrossing(QCustomPlot& plot, const ChartData& chart) {
    const double y = chart.Intersection.Auto ? 0 : chart.Intersection.Point;
    if (y <= chart.YAxis.Scale.Minimum || y >= chart.YAxis.Scale.Maximum) {
        return;
    }
    auto* line = new QCPItemLine(&plot);
    line->setLayer("axes");
    line->start->setCoords(plot.xAxis->range().lower, y);
    line->end->setCoords(plot.xAxis->range().upper, y);
    if (chart.Intersection.LabelsInsidePlot) {
        plot.xAxis->setTickLabels(false);
        const auto ticks = plot.xAxis->ticker().staticCast<QCPAxisTickerText>()->ticks();
        // The first number would stand on the Y axis.
        for (auto tick = std::next(ticks.begin()); tick != ticks.end(); ++tick) {
            AddText(plot, tick.value(), {tick.key(), y}, Qt::AlignTop);
        }
    }
}

/// Spreads the legend over as many columns as the height asks for; a hidden one takes no room.
void FitLegend(QCustomPlot& plot, bool show, int height) {
    QCPLegend& legend = *plot.legend;
    const int rowHeight = QFontMetrics(legend.font()).height() + legend.rowSpacing();
    const int items = std::max(1, legend.itemCount());
    const int columns = 1 + (items - 1) / std::max(1, (height - 2 * kGap) / rowHeight);
    legend.setWrap(1 + (items - 1) / columns);
    legend.setFillOrder(QCPLayoutGrid::foRowsFirst);
    legend.setVisible(show);
    const int width = show ? legend.minimumOuterSizeHint().width() : 1;
    legend.layout()->setMinimumSize(width, 1);
    legend.layout()->setMaximumSize(width, QWIDGETSIZE_MAX);
}

}  // namespace

void PrepareChartPlot(QCustomPlot& plot) {
    const QFont font = ChartFont(plot, kTextSize);
    plot.addLayer("data", plot.layer("axes"));
    plot.setAutoAddPlottableToLegend(false);
    for (QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
        axis->setLabelFont(font);
        axis->setTickLabelFont(font);
        axis->setTickLength(0, 4);
        axis->setSubTickLength(0, 2);
        axis->setTickLabelPadding(3);
        axis->setLabelPadding(4);
        axis->grid()->setPen(QColor(kGridColor));
        axis->grid()->setZeroLinePen(Qt::NoPen);
    }
    plot.legend->setFont(font);
    plot.legend->setBorderPen(Qt::NoPen);
    plot.legend->setIconSize(26, kTextSize);
    plot.legend->setIconTextPadding(kGap);
    plot.legend->setRowSpacing(1);

    // The title on top; below it the axes, and the legend at their right.
    auto* body = new QCPLayoutGrid;
    QCPLayoutGrid& page = *plot.plotLayout();
    body->addElement(0, 0, plot.axisRect());
    page.addElement(1, 0, body);
    auto* side = new QCPLayoutInset;
    body->addElement(0, 1, side);
    side->addElement(plot.legend, Qt::AlignTop | Qt::AlignLeft);
    body->setColumnSpacing(0);
    page.addElement(0, 0, new QCPTextElement(&plot, {}, ChartFont(plot, kTitleSize, true)));
    page.setRowSpacing(0);
}

void DrawChart(QCustomPlot& plot, const ChartData& chart, QSize size) {
    plot.resize(size);
    // A widget that is still hidden gets no resize event to do this for us.
    plot.setViewport(plot.rect());
    plot.clearPlottables();
    plot.clearItems();
    const QFont font = ChartFont(plot, kTextSize);
    const int lineHeight = QFontMetrics(font).height();
    const int margin = std::max(kGap, qRound(plot.width() * kRightMarginShare));
    const bool hasBars = chart.Type == ChartType::Bar;
    const ValueScale& x = chart.XAxis.Scale;
    const ValueScale& y = chart.YAxis.Scale;
    const QStringList xLabels = TickLabels(x);
    const QStringList yLabels = TickLabels(y);

    auto* title = static_cast<QCPTextElement*>(plot.plotLayout()->element(0, 0));
    title->setText(Wrapped(chart.Title, title->font(), plot.width() - 2 * margin));
    const int titleLines = chart.Title.isEmpty() ? 0 : title->text().count('\n') + 1;
    const int titleHeight = titleLines * QFontMetrics(title->font()).lineSpacing() + kGap / 2;
    title->setMargins({0, kGap / 2, 0, 0});
    title->setSizeConstraintRect(QCPLayoutElement::scrOuterRect);
    title->setMinimumSize(1, titleHeight);
    title->setMaximumSize(QWIDGETSIZE_MAX, titleHeight);

    if (hasBars) {
        AddBars(plot, chart);
    }
    for (std::size_t index = 0; index < chart.Series.size(); ++index) {
        AddSeries(plot, chart, index);
    }
    plot.legend->setMargins({0, kGap, margin, 0});
    FitLegend(plot, chart.ShowLegend, plot.height() - titleHeight);
    plot.xAxis->grid()->setVisible(!hasBars);
    plot.xAxis->setTickLabels(true);
    // Room for the value on a bar of full height, and for the half of the last X number.
    QCPAxisRect& area = *plot.axisRect();
    const int xLabelWidth = WidestText(xLabels, font);
    area.setMinimumMargins(
        {0, hasBars ? lineHeight + kGap / 2 : kGap, xLabelWidth / 2 + margin, 0});

    // The texts decide how much room the axes get, and that room how the texts are broken. From
    // the whole plot as a first guess, this settles in two more rounds.
    QSize room = plot.size();
    for (int round = 0; round < 3; ++round) {
        plot.xAxis->setLabel(Wrapped(chart.XAxis.Title, font, room.width()));
        plot.yAxis->setLabel(Wrapped(chart.YAxis.Title, font, room.height() + kGap));
        SetTicks(*plot.yAxis, y, yLabels, LabelStride(y, lineHeight, room.height()));
        if (hasBars) {
            LabelBars(*plot.xAxis, chart.Bars, room.width());
        } else {
            SetTicks(*plot.xAxis, x, xLabels, LabelStride(x, xLabelWidth + kGap, room.width()));
        }
        for (const auto phase :
             {QCPLayout::upPreparation, QCPLayout::upMargins, QCPLayout::upLayout}) {
            plot.plotLayout()->update(phase);
        }
        room = area.size();
    }
    AddCrossing(plot, chart);
    plot.replot(QCustomPlot::rpQueuedRefresh);
}

}  // namespace lorven

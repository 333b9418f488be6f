/*
 * Draws a plot into a metafile held in memory and writes it to the path at the end. Each axis gets
 * its scale from the line's and the rings' points together, so both share one grid, and a single
 * mapping turns values into pixels for ticks, line and rings alike. The grid is drawn before the
 * data.
 */
#include "standins/pemtar/plot.h"

#include <QRect>
#include <algorithm>
#include <cmath>

#include "platform/os/files.h"
#include "project/numbers.h"
#include "standins/pemtar/metafile_writer.h"

namespace lorven::standin {
namespace {

using Align = MetafileWriter::Align;

constexpr QSize kSize(1120, 1240);
// Leaves 220 pixels below the area: with its bottom at 1019, tick labels go to 1075, the axis
// title to 1131 and the note to 1212.
constexpr QRect kArea(200, 200, 840, 820);
constexpr int kTextHeight = 42;
constexpr int kGap = 14;
constexpr int kRingRadius = 9;
constexpr int kMostDivisions = 5;

// The lowest byte is red, as in a Windows COLORREF: 0x2828C8 is red 200, green 40, blue 40.
constexpr qint32 kGrey = 0xD0D0D0;
constexpr qint32 kBlue = 0xB46E1E;
constexpr qint32 kRed = 0x2828C8;

// The defaults make an axis from 0 to 1 for points without a positive value, so that ShareOf
// doesn't divide by zero.
struct Axis {
    double Step = 1;
    int Divisions = 1;

    /// The share of the axis that lies below the value.
    double ShareOf(double value) const { return std::max(value, 0.0) / (Step * Divisions); }
};

/// Steps of 1, 2 or 5 times a power of ten that reach the largest value.
Axis AxisFor(const QList<QPointF>& points, qreal (QPointF::*coordinate)() const) {
    double largest = 0;
    for (const QPointF& point : points) {
        largest = std::max(largest, (point.*coordinate)());
    }
    if (largest > 0) {
        // For a largest value of 37, 37 / 5 = 7.4 gives a power of 1; factors 1, 2 and 5 need 37,
        // 19 and 8 divisions, so 10 is taken with 4.
        const double power = std::pow(10, std::floor(std::log10(largest / kMostDivisions)));
        for (const int factor : {1, 2, 5, 10}) {
            if (const double count = std::ceil(largest / (factor * power));
                count <= kMostDivisions) {
                return {factor * power, static_cast<int>(count)};
            }
        }
    }
    return {};
}

}  // namespace

void WritePlot(const QString& path, const Plot& plot) {
    const Axis x = AxisFor(plot.Line + plot.Rings, &QPointF::x);
    const Axis y = AxisFor(plot.Line + plot.Rings, &QPointF::y);
    const auto place = [&](QPointF value) {
        // Pixels count downwards, so the share of y is taken off the bottom edge.
        return kArea.bottomLeft() +
               QPointF(x.ShareOf(value.x()) * kArea.width(), -y.ShareOf(value.y()) * kArea.height())
                   .toPoint();
    };

    MetafileWriter picture(kSize, kTextHeight);
    const int middle = kSize.width() / 2;
    picture.Text({middle, kTextHeight + 2 * kGap}, Align::Centre, plot.Title);
    picture.Text({2 * kGap, kArea.top() - 3 * kGap}, Align::Left, plot.YTitle);
    picture.Text({kArea.center().x(), kArea.bottom() + 2 * (kTextHeight + kGap)}, Align::Centre,
                 plot.XTitle);
    picture.Text({middle, kSize.height() - 2 * kGap}, Align::Centre,
                 "STAND-IN: not for engineering decisions");

    picture.SetPen(kGrey, 3);
    for (int i = 0; i <= x.Divisions; ++i) {
        const QPoint foot = place({i * x.Step, 0});
        picture.Line({foot, {foot.x(), kArea.top()}});
        picture.Text(foot + QPoint(0, kTextHeight + kGap), Align::Centre, PlainText(i * x.Step));
    }
    for (int i = 0; i <= y.Divisions; ++i) {
        const QPoint foot = place({0, i * y.Step});
        picture.Line({foot, {kArea.right(), foot.y()}});
        picture.Text(foot + QPoint(-kGap, kGap), Align::Right, PlainText(i * y.Step));
    }

    picture.SetPen(kBlue, 6);
    QList<QPoint> line;
    std::ranges::transform(plot.Line, std::back_inserter(line), place);
    picture.Line(line);

    picture.SetPen(kRed, 4);
    for (const QPointF& value : plot.Rings) {
        picture.Ring(place(value), kRingRadius);
    }
    WriteFile(path, picture.Bytes(), WriteMode::Plain);
}

}  // namespace lorven::standin

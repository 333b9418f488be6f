/*
 * Checks charts at three levels: the tick labels of a scale, the parts of a line that stay inside
 * the frame, and what a copy puts on the clipboard. The scale tests work on plain data without a
 * widget. The control tests fill a ChartControl, call EditCopy and read the clipboard, which is
 * shared by the whole process, so each must copy before it looks. CopiesOf draws the vector
 * picture at the size of the bitmap, so one set of pixel coordinates fits both.
 */
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "platform/ui/chart_control.h"
#include "platform/ui/chart_scales.h"
#include "platform/ui/clipboard.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

// A fixed scale is passed on as it is; a default one leaves the range to be found from the values.
QString LabelsOf(const ValueScale& scale, const std::vector<double>& values = {}) {
    ChartData chart = LineChart({}, {}, {});
    chart.YAxis.Scale = scale;
    for (const double value : values) {
        chart.Series[0].Points.push_back({0, value});
    }
    return TickLabels(WithDrawnScales(chart).YAxis.Scale).join(' ');
}

TEST(ChartScales, GiveLegibleNumbersForAnyRange) {
    EXPECT_EQ(LabelsOf(FixedScale(0, 100, 4, 1)), "0 25 50 75 100");
    EXPECT_EQ(LabelsOf(FixedScale(-0.3, 0.6, 3, 1)), "-0.3 0 0.3 0.6");
    EXPECT_EQ(LabelsOf(FixedScale(0, 0.00002, 4, 1)), "0 5E-06 1E-05 1.5E-05 2E-05");
    EXPECT_EQ(LabelsOf(FixedScale(0, 3e6, 2, 1)), "0 1.5E+06 3E+06");
    // The labels need three decimals to tell 1000.005 from its neighbours, and all of them get the
    // same number.
    EXPECT_EQ(LabelsOf(FixedScale(1000, 1000.01, 2, 1)), "1000.000 1000.005 1000.010");
    // A range without width is widened so that the ticks differ: 20 to 20 becomes 18 to 22, and 0
    // to 0 becomes 0 to 1.
    EXPECT_EQ(LabelsOf(FixedScale(20, 20, 2, 1)), "18 20 22");
    EXPECT_EQ(LabelsOf(FixedScale(0, 0, 2, 1)), "0 0.5 1.0");

    EXPECT_EQ(LabelsOf({}, {3, 47.5}), "0 10 20 30 40 50");
    // In binary, 0.1 + 0.2 is a hair above 0.3, so this range is almost empty without being quite
    // so.
    EXPECT_EQ(LabelsOf({}, {0.3, 0.1 + 0.2}), "0.27 0.28 0.29 0.30 0.31 0.32 0.33");
    EXPECT_EQ(LabelsOf({}, {NAN, 1, 6, INFINITY}), "1 2 3 4 5 6");
}

TEST(ChartScales, LinesAreCutAtTheFrameAndAtValuesThatAreNoNumbers) {
    const ValueScale scale = FixedScale(0, 10, 5, 1);
    QStringList runs;
    // From (1 5) to (3 15) the line reaches the top at X = 2, and it comes back in at X = 4. NAN
    // ends the second run at (5 5). From (7 1) to (13 7) the line meets the right edge at X = 10,
    // where Y is 4.
    for (const auto& run :
         VisibleRuns({{0, 0}, {1, 5}, {3, 15}, {5, 5}, {6, NAN}, {7, 1}, {13, 7}}, scale, scale)) {
        runs << QString();
        for (const ChartPoint& point : run) {
            runs.last() += QString("(%1 %2)").arg(point.X).arg(point.Y);
        }
    }
    EXPECT_EQ(runs.join(' '), "(0 0)(1 5)(2 10) (4 10)(5 5) (7 1)(10 4)");
}

TEST(ChartControl, CopiesAVectorPictureABitmapAndTheData) {
    ChartControl control;
    control.resize(400, 200);
    control.SetData({.Title = "Silt <2 mm> & clay",
                     .XAxis = {"Length"},
                     .Series = {{"T 1", {{1, 0.5}}}, {"T 2", {{1, 0.75}, {2, 1.5e-7}}}},
                     .ShowLegend = true});
    control.EditCopy();

    // Each series has its own pair of columns, so the shorter one leaves two empty cells in the
    // second row.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Length\tT 1\tLength\tT 2\n1\t0.5\t1\t0.75\n\t\t2\t1.5E-07\n");
    // The bitmap has three times the control's width and height.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(1200, 600));
    const QByteArray picture = ClipboardPicture();
    EXPECT_TRUE(QSvgRenderer(picture).isValid());
    // The text is kept as text and no bitmap is embedded, so the picture can be enlarged without
    // loss.
    EXPECT_THAT(picture, HasText(">T 2</text>"));
    EXPECT_THAT(picture, testing::Not(HasText("<image")));
}

/// The copied vector picture, at the size of the copied bitmap, and that bitmap.
QList<QImage> CopiesOf(const ChartData& chart) {
    ChartControl control;
    control.resize(400, 200);
    control.SetData(chart);
    control.EditCopy();
    const QImage bitmap = QApplication::clipboard()->image();
    QImage picture(bitmap.size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    QSvgRenderer(ClipboardPicture()).render(&painter);
    // The painter must let go of the image before it is copied into the list.
    painter.end();
    return {picture, bitmap};
}

bool IsBlue(QRgb color) {
    // The margin keeps out greys and faint edges: with red at 100, blue must be at least 141.
    return qBlue(color) > qRed(color) + 40;
}

TEST(ChartControl, ALineAlongTheAxisCoversItInEveryCopy) {
    ChartData chart = LineChart({{0, 0}, {1, 0}}, {}, {});
    chart.YAxis.Scale = FixedScale(0, 1, 1, 1);
    chart.XAxis.Scale = FixedScale(0, 2, 1, 1);
    for (const QImage& image : CopiesOf(chart)) {
        // The mean row of a pixel column, weighted by darkness: two equally dark rows 500 and 501
        // give 500.5. Only the lower half, where the axis lies, is searched.
        const auto middleOfInk = [&](int x) {
            double sum = 0;
            double weight = 0;
            for (int y = image.height() / 2; y < image.height(); ++y) {
                sum += y * (255 - qRed(image.pixel(x, y)));
                weight += 255 - qRed(image.pixel(x, y));
            }
            return sum / weight;
        };
        // The line covers the left half of the axis; half a pixel of the chart is 1.5 here.
        EXPECT_NEAR(middleOfInk(400), middleOfInk(900), 0.7);
    }
}

TEST(ChartControl, ABarIsJaggedAtTheEndsThatTheAxisCutsOff) {
    const struct {
        double Value, Minimum, Maximum;
        bool TopIsCut, BottomIsCut;
    } cases[] = {
        {50, 0, 50, false, false},
        {80, 0, 50, true, false},
        {40, 20, 50, false, true},
        {-80, -50, 50, false, true},
    };
    for (const auto& c : cases) {
        const QImage image = CopiesOf({.Type = ChartType::Bar,
                                       .YAxis = {.Scale = FixedScale(c.Minimum, c.Maximum, 1, 1)},
                                       .Bars = {{"A", c.Value}}})
                                 .first();
        QSet<int> tops;
        QSet<int> bottoms;
        // For each of these columns the first and last blue rows are collected. A straight edge
        // repeats the same row, while a jagged one gives many different rows, hence the limit of
        // 10 below.
        for (int x = 500; x < 700; ++x) {
            QList<int> rows;
            for (int y = 0; y < image.height(); ++y) {
                if (IsBlue(image.pixel(x, y))) {
                    rows << y;
                }
            }
            tops << rows.value(0);
            bottoms << rows.value(rows.size() - 1);
        }
        EXPECT_EQ(tops.size() > 10, c.TopIsCut) << c.Value;
        EXPECT_EQ(bottoms.size() > 10, c.BottomIsCut) << c.Value;
    }
}

}  // namespace
}  // namespace lorven::test

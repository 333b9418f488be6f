#include <QApplication>
#include <QClipboard>
#include <QSvgRenderer>
#include <cmath>

#include "platform/ui/chart_control.h"
#include "platform/ui/chart_scales.h"
#include "platform/ui/clipboard.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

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
    EXPECT_EQ(LabelsOf(FixedScale(1000, 1000.01, 2, 1)), "1000.000 1000.005 1000.010");
    EXPECT_EQ(LabelsOf(FixedScale(20, 20, 2, 1)), "18 20 22");
    EXPECT_EQ(LabelsOf(FixedScale(0, 0, 2, 1)), "0 0.5 1.0");

    EXPECT_EQ(LabelsOf({}, {3, 47.5}), "0 10 20 30 40 50");
    EXPECT_EQ(LabelsOf({}, {0.3, 0.1 + 0.2}), "0.27 0.28 0.29 0.30 0.31 0.32 0.33");
    EXPECT_EQ(LabelsOf({}, {NAN, 1, 6, INFINITY}), "1 2 3 4 5 6");
}

TEST(ChartScales, LinesAreCutAtTheFrameAndAtValuesThatAreNoNumbers) {
    const ValueScale scale = FixedScale(0, 10, 5, 1);
    QStringList runs;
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

    EXPECT_EQ(QApplication::clipboard()->text(),
              "Length\tT 1\tLength\tT 2\n1\t0.5\t1\t0.75\n\t\t2\t1.5E-07\n");
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(1200, 600));
    const QByteArray picture = ClipboardPicture();
    EXPECT_TRUE(QSvgRenderer(picture).isValid());
    EXPECT_THAT(picture, HasText(">T 2</text>"));
    EXPECT_THAT(picture, testing::Not(HasText("<image")));
}

}  // namespace
}  // namespace lorven::test

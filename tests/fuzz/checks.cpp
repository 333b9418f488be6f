/*
 * Throws on the first breach of what an accepted text or chart has to keep. CheckChart scales the
 * chart as for drawing, then passes its title and tick labels to CheckTexts.
 */
#include "fuzz/checks.h"

#include <QRegularExpression>
#include <stdexcept>

#include "platform/ui/chart_scales.h"

namespace lorven::fuzz {

void Require(bool holds, const QString& fault) {
    if (!holds) {
        throw std::logic_error(fault.toStdString());
    }
}

void CheckTexts(const QStringList& texts) {
    // Only whole words match, so "Infiltration" passes while "-inf" does not.
    static const QRegularExpression notFinite(R"(\b(nan|inf)\b)",
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString& text : texts) {
        // The plain search spares most texts the far slower pattern.
        if (text.contains("nan", Qt::CaseInsensitive) ||
            text.contains("inf", Qt::CaseInsensitive)) {
            Require(!text.contains(notFinite), "Not a finite number: " + text);
        }
    }
}

void CheckChart(const ChartData& chart) {
    const ChartData drawn = WithDrawnScales(chart);
    CheckTexts({drawn.Title});
    for (const ValueScale& scale : {drawn.XAxis.Scale, drawn.YAxis.Scale}) {
        // A limit that is NaN fails here too, as it makes the comparison false.
        Require(scale.Minimum < scale.Maximum, "An axis has no range.");
        CheckTexts(TickLabels(scale));
    }
    for (const ChartSeries& series : drawn.Series) {
        // The result is not needed; cutting the points to the frame just has to succeed.
        VisibleRuns(series.Points, drawn.XAxis.Scale, drawn.YAxis.Scale);
    }
}

void CheckChart(const LabelledChart& chart) {
    CheckChart(chart.Chart);
    for (const ChartLabel& label : chart.Labels) {
        CheckTexts({label.Text});
    }
}

}  // namespace lorven::fuzz

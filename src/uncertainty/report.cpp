/*
 * Writes the sampled distributions as plain text lines, first the inputs and then the outputs.
 * Each quantity shown gets a heading, its mean and deviation, and a histogram table with one row
 * per bin. UncertaintyReport chooses the quantities and their headings, and the helpers format the
 * parts that inputs and outputs have in common.
 */
#include "uncertainty/report.h"

#include "project/numbers.h"

namespace lorven::Uncertainty {
namespace {

QString MomentsLine(const ColumnStatistics& column) {
    return "  Sampled Mean = " + PlainText(column.Mean) +
           " Sampled Std. Dev. = " + PlainText(column.StdDev);
}

// `simulations` is a double so that the divisions below keep their fractions: 3 of 12 gives 0.25,
// where whole numbers would give 0. It must not be 0.
QStringList HistogramLines(const ColumnStatistics& column, const Histogram& histogram,
                           double simulations) {
    const QStringList heads = {" Value ", " Count ", " CumCount ", " Prob. ", " Cum. Prob. "};
    QStringList lines = {
        " Min = " + PlainText(column.Minimum) + " Max = " + PlainText(column.Maximum) +
            " Bin Width = " + SinglePlainText(histogram.BinWidth),
        "",
        heads.join(QString(7, ' ')),
    };
    // The running count stays a whole number and is divided afresh in each row, so rounding errors
    // don't add up down the table.
    int cumulative = 0;
    for (int bin = 0; bin < kBinCount; ++bin) {
        const int count = histogram.BinCounts[bin];
        cumulative += count;
        // With 10 simulations and counts of 2 and 3, the first row shows 2, 2, 0.2 and 0.2 after
        // its midpoint, and the second 3, 5, 0.3 and 0.5.
        const QStringList cells = {
            PlainText(BinMidpoint(column.Minimum, histogram.BinWidth, bin)),
            QString::number(count),
            QString::number(cumulative),
            PlainText(count / simulations),
            PlainText(cumulative / simulations),
        };
        lines << ' ' + cells.join("  ");
    }
    return lines;
}

}  // namespace

QStringList UncertaintyReport(const UncertaintyResults& results) {
    const ResultStatistics& statistics = results.Statistics;
    const int simulations = results.UncertaintySimCount;
    const QString rule(26, '-');

    QStringList lines = {
        QString("Probability Distributions for %1 KZ-LORVEN simulations").arg(simulations)};
    for (int input = 0; input < kParamCount; ++input) {
        // Written before the test, so an input that isn't varied still leaves its rule in the
        // report.
        lines << rule;
        if (results.IsVaried(input)) {
            const ColumnStatistics& column = statistics.Inputs[input];
            // The distribution appears as its number from FileDistributionCodes, not as a name.
            lines << " Parameter: " + statistics.InputNames[input] + "   | Distribution = " +
                         QString::number(results.FileDistributionCodes[input]);
            lines << MomentsLine(column);
            lines << HistogramLines(column, results.InputHistograms[input], simulations);
        }
    }
    for (int output = 0; output < kOutputCount; ++output) {
        const ColumnStatistics& column = statistics.Outputs[output];
        const Histogram& histogram = results.OutputHistograms[output];
        lines << rule;
        lines << " Parameter: " + statistics.OutputNames[output];
        lines << MomentsLine(column) + "Sampled Skewness = " + PlainText(histogram.Skew);
        lines << HistogramLines(column, histogram, simulations);
    }
    return lines;
}

}  // namespace lorven::Uncertainty

/*
 * Turns the texts typed in the set-up window into a checked DesignSetup, or throws an Error that
 * names the box at fault. MakeDesignSetup reads the storms first, then the range of each variable,
 * then the results name, so the first bad entry in that order is the one reported. Boxes that
 * belong to a choice not taken are never parsed, and whatever is in them can't stop a design.
 */
#include "design/design_setup.h"

#include "platform/os/error.h"
#include "project/numbers.h"

namespace lorven {
namespace {

using namespace design_captions;

Error Refusal(const QString& box, const QString& fault) {
    return Error('"' + box + "\" " + fault);
}

double NumberIn(const QString& text, const QString& box) {
    if (const std::optional<double> number = StrictNumber(text)) {
        return *number;
    }
    throw Refusal(box, "must be a number.");
}

StepRange RangeIn(const DesignEntries::RangeTexts& texts, const QString& row,
                  const std::array<const char*, 3>& columns, int limit) {
    const auto box = [&](int column) { return row + ": " + columns[column]; };
    const StepRange range{NumberIn(texts[0], box(0)), NumberIn(texts[1], box(1)),
                          NumberIn(texts[2], box(2))};
    // Expanding the range here is the check itself: no value at all means more than `limit` steps,
    // while an empty list means that the increment doesn't lead from the first value to the last.
    const std::optional<std::vector<double>> values = range.Values(limit);
    if (!values) {
        throw Refusal(box(2), QString("gives more than %1 values.").arg(limit));
    }
    if (values->empty()) {
        throw Refusal(box(2), QString("doesn't lead from %1 to %2.")
                                  .arg(PlainText(range.First), PlainText(range.Last)));
    }
    return range;
}

std::vector<double> StormAmounts(const DesignEntries& entries) {
    if (entries.StormChoice == DesignEntries::Storms::Range) {
        // RangeIn has expanded the same range with the same limit, so value() can't fail here.
        return RangeIn(entries.StormRange, kStormRange, kStormRangeBoxes, kMaxDesignStorms)
            .Values(kMaxDesignStorms)
            .value();
    }
    std::vector<double> amounts;
    for (std::size_t i = 0; i < kReturnPeriods.size(); ++i) {
        const double amount = NumberIn(entries.ReturnPeriodAmounts[i],
                                       QString("Amount (mm), T = ") + kReturnPeriods[i]);
        // An amount of 0, which the boxes start with, leaves its return period out: 0, 0, 45, 0,
        // 60, 0, 0 gives the storms {45, 60}.
        if (amount > 0) {
            amounts.push_back(amount);
        }
    }
    return amounts;
}

StepRange VariableRange(const DesignEntries::Variable& entry, const QString& caption) {
    if (entry.Varied) {
        return RangeIn(entry.Range, caption, kRangeBoxes, kMaxDesignSteps);
    }
    const double base = NumberIn(entry.Base, caption + ": Base");
    return {base, base, 0};
}

QString CsvPath(const QString& name) {
    // The name is joined to a folder below, so a separator or a colon could lead out of it.
    // "Test1" becomes \output\Test1.csv.
    if (name.trimmed().isEmpty() || name.contains('/') || name.contains('\\') ||
        name.contains(':')) {
        throw Refusal("Design Results Filename", "must be a short name, without a folder.");
    }
    return "\\output\\" + name + ".csv";
}

}  // namespace

DesignSetup MakeDesignSetup(const DesignEntries& entries) {
    // For the base storm the list keeps this single mark, which still makes one storm to run, and
    // the duration keeps its own mark.
    DesignSetup setup{.StormAmounts = {kAsBaseStorm}};
    if (entries.StormChoice != DesignEntries::Storms::Base) {
        setup.StormDuration = NumberIn(entries.Duration, kDuration);
        setup.StormAmounts = StormAmounts(entries);
    }
    for (const DesignVariable variable : kDesignVariables) {
        setup.Ranges[variable] = VariableRange(entries.Variables[variable], kVariables[variable]);
    }
    setup.DesignCsvPath = CsvPath(entries.ResultsName);
    return setup;
}

}  // namespace lorven

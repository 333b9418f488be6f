/*
 * Parses a result file into runs without holding it whole. TakeLine cuts lines out of piece_,
 * ReadMore refills that buffer when a line may not be complete, and ResultFields walks along a
 * line from blank to blank. The string views point into piece_, so a line and its fields last
 * until the next refill. The header lines have to be taken first, since ReadRows treats what
 * remains as rows.
 */
#include "engine/result_reader.h"

#include <cmath>
#include <span>

#include "platform/os/error.h"
#include "project/numbers.h"

namespace lorven {
namespace {

constexpr double kLargestUsableValue = 1e38;
constexpr qsizetype kPieceBytes = 32 * 1024;

// Ends at a CR or an LF, whichever comes first, so a lone CR ends a line too.
std::string_view FirstLine(std::string_view text) {
    const std::string_view toLineFeed = text.substr(0, text.find('\n'));
    return toLineFeed.substr(0, toLineFeed.find('\r'));
}

bool TakeNumbers(ResultFields& fields, std::span<double> values) {
    for (double& value : values) {
        const std::optional<double> number = fields.TryNumber();
        if (!number) {
            return false;
        }
        value = *number;
    }
    return true;
}

std::optional<RunValues> TakeSuccessfulRun(ResultFields& fields) {
    RunValues run;
    // An absent code compares unequal to 0 and so fails as well. The fields are read in file
    // order: the code, the inputs, then the outputs that come before SDR.
    if (fields.TryNumber() != 0.0 || !TakeNumbers(fields, run.Inputs) ||
        !TakeNumbers(fields, std::span(run.Outputs).first(kSDR))) {
        return std::nullopt;
    }
    // The file has the ratios too, but only to the few decimals that the model prints.
    DeriveDeliveryRatios(run.Outputs);
    if (!IsUsableValue(run.Outputs[kSDR]) || !IsUsableValue(run.Outputs[kRDR])) {
        return std::nullopt;
    }
    return run;
}

}  // namespace

bool IsUsableValue(double value) {
    // Also false for NaN, since a comparison with it fails.
    return std::abs(value) <= kLargestUsableValue;
}

std::optional<double> ResultFields::TryNumber() {
    const auto start = std::ranges::find_if(rest_, [](char c) { return c != ' '; });
    const auto end = std::find(start, rest_.end(), ' ');
    const ScannedNumber number = ScanNumber({start, end}, "EeDd");
    // Moves on before the check, so an unusable field is used up too.
    rest_ = {end, rest_.end()};
    if (number.Length == 0 || !IsUsableValue(number.Value)) {
        return std::nullopt;
    }
    return number.Value;
}

void DeriveDeliveryRatios(OutputValues& outputs) {
    const auto ratio = [](double filter, double source) {
        return source > 0 ? filter / source : 0;
    };
    outputs[kSDR] = ratio(outputs[kVFSSEDkg], outputs[kFldSEDkg]);
    outputs[kRDR] = ratio(outputs[kVFSROm3], outputs[kFldROm3]);
}

ResultReader::ResultReader(const QString& path)
    : path_(path), file_(FailWith("error Filename is:" + path, [&] { return InputFile(path); })) {}

void ResultReader::SkipLines(int count) {
    for (int line = 0; line < count; ++line) {
        TakeLine();
    }
}

ResultRows ResultReader::ReadRows(std::size_t maxRuns) {
    ResultRows rows;
    rows.Runs.reserve(maxRuns);
    while (!AtEnd() && !rows.RowsLeftOut) {
        const std::string_view line = TakeLine();
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        ResultFields fields(line);
        const std::optional<RunValues> run = TakeSuccessfulRun(fields);
        // A number that runs into the end of the file may have lost digits.
        const bool cutShort = fields.Rest().data() == piece_.constEnd();
        if (!run || cutShort) {
            rows.FailedSimsFound = true;
        } else if (rows.Runs.size() < maxRuns) {
            rows.Runs.push_back(*run);
        } else {
            // Ends the loop: reading stops at the first surplus run, and rows further down aren't
            // looked at.
            rows.RowsLeftOut = true;
        }
    }
    return rows;
}

bool ResultReader::ReadMore() {
    // Doubling keeps the time linear for a file that has no line ends.
    const QByteArray more = file_.Read(std::max<qsizetype>(kPieceBytes, std::ssize(rest_)));
    if (more.isEmpty()) {
        return false;
    }
    // Keeps just the bytes not yet taken; rest_ must then be pointed into the new buffer.
    piece_ = piece_.right(std::ssize(rest_)) + more;
    rest_ = {piece_.constBegin(), piece_.constEnd()};
    return true;
}

std::string_view ResultReader::TakeLine() {
    std::string_view line = FirstLine(rest_);
    // The line is whole once there is room behind it for both a CR and an LF.
    while (rest_.size() < line.size() + 2 && ReadMore()) {
        // ReadMore replaced the buffer, so the earlier view no longer holds.
        line = FirstLine(rest_);
    }
    rest_.remove_prefix(line.size());
    if (!rest_.empty()) {
        // CR LF counts as one line end; a lone CR or LF is a single byte.
        rest_.remove_prefix(rest_.starts_with("\r\n") ? 2 : 1);
    }
    return line;
}

}  // namespace lorven

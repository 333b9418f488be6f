#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/analysis_params.h"
#include "platform/os/files.h"

// Reads back the result files of the sensitivity and Monte-Carlo batches.
namespace lorven {

/// False for what isn't finite, and for magnitudes that would not stay finite in single precision
/// or in a sum of cubes.
bool IsUsableValue(double value);

/// The fields of one line, taken one after another. Only blanks separate them; a field's value is
/// the number it begins with.
class ResultFields {
public:
    explicit ResultFields(std::string_view line) : rest_(line) {}

    /// Nothing when the field is missing or holds no usable number.
    std::optional<double> TryNumber();
    /// 0 in the same cases.
    double Number() { return TryNumber().value_or(0); }
    /// What follows the last field taken, from the blank that ended it.
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

/// The parameters and the results of one successful run.
struct RunValues {
    ParamValues Inputs{};
    OutputValues Outputs{};
};

/// Sets SDR and RDR from the other outputs; a ratio is 0 when nothing left the source area.
void DeriveDeliveryRatios(OutputValues& outputs);

struct ResultRows {
    std::vector<RunValues> Runs;  ///< The successful runs, in file order.
    bool FailedSimsFound = false;
    bool RowsLeftOut = false;  ///< The file holds more successful runs than were asked for.
};

/// A result file, read from the top: first its header line by line, then its rows. Only a
/// small piece is held at a time: filling memory with a large file takes longer than parsing it.
class ResultReader {
public:
    /// Throws when the file can't be opened.
    explicit ResultReader(const QString& path);

    const QString& Path() const { return path_; }

    /// The next line, which is empty at the end of the file. The fields last until the next one.
    ResultFields NextLine() { return ResultFields(TakeLine()); }
    void SkipLines(int count);

    /// Takes the remaining lines as rows, up to `maxRuns` successful ones. Blank lines are skipped.
    /// A row counts as failed unless it begins with the code 0 and 17 usable numbers.
    ResultRows ReadRows(std::size_t maxRuns);

private:
    bool AtEnd() { return rest_.empty() && !ReadMore(); }
    /// Adds the file's next piece to what hasn't been taken yet; false at the end of the file.
    bool ReadMore();
    std::string_view TakeLine();

    QString path_;
    InputFile file_;
    QByteArray piece_;
    std::string_view rest_;  ///< The end of piece_.
};

}  // namespace lorven

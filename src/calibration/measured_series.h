#pragma once

#include <QString>
#include <optional>
#include <vector>

// The measured hydrograph or sedigraph that a calibration is fitted to: its file and its text in
// the editor. A row of three zeros ends the series in both.
namespace lorven {

inline constexpr int kMaxMeasuredRows = 500;

struct MeasuredRow {
    double Time = 0;   ///< s.
    double Value = 0;  ///< Flow in m³/s, or sediment load in g/(cm·s).
    int Weight = 0;

    bool operator==(const MeasuredRow&) const = default;
};
using MeasuredSeries = std::vector<MeasuredRow>;

struct MeasuredFile {
    MeasuredSeries Rows;
    std::optional<QString> Warning;  ///< For the user, when rows had to be left out.
};

/// Throws when the file can't be read or holds a number that is too large.
MeasuredFile ReadMeasuredFile(const QString& path);

/// Writes the rows before the first one of weight 0, and an empty line in place of that one.
void WriteMeasuredFile(const QString& path, const MeasuredSeries& series);

namespace flxgrdFills {

QString MeasHydText(const MeasuredSeries& series);
/// Keeps the row of zeros that ends the series, if there is one. Throws, naming the line, at a
/// line that isn't a row.
MeasuredSeries ParseMeasHydText(const QString& text);
/// Throws, naming the line, when saving the text would leave the file without a row, or would drop
/// the rows that follow a weight of 0.
void CheckMeasHydText(const QString& text);

}  // namespace flxgrdFills
}  // namespace lorven

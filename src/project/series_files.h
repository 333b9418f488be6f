#pragma once

#include <optional>

#include "platform/os/files.h"
#include "project/records.h"

// The rainfall (.irn) and runoff (.iro) files. A reader throws only when the file can't be read.
// The header lines are the first lines, blank or not, and a header value that is missing keeps its
// old text. The points are the rows really read, which blank lines, headings and legends are not.
// When a header lacks a value or the rows aren't those that the file announces, the reader returns
// a warning for the user.
namespace lorven::fileio {

[[nodiscard]] std::optional<QString> ReadIrnFile(const QString& path, RainfallTable& rainfall);
void WriteIrnFile(const QString& path, const RainfallTable& rainfall,
                  WriteMode mode = WriteMode::Safe);

[[nodiscard]] std::optional<QString> ReadIroFile(const QString& path, RunoffTable& runoff);
void WriteIroFile(const QString& path, const RunoffTable& runoff, WriteMode mode = WriteMode::Safe);

/// The points alone, for a plot. The header's values are passed over, so a warning speaks only of
/// the count and the points.
[[nodiscard]] std::optional<QString> ReadIrnPoints(const QString& path, Series& points);
[[nodiscard]] std::optional<QString> ReadIroPoints(const QString& path, Series& points);

}  // namespace lorven::fileio

#pragma once

#include "platform/os/files.h"
#include "project/records.h"

namespace lorven::fileio {

/// Reads an .inp file. It throws only when the file can't be read. A value that is missing keeps
/// what `source` held, and the warning for the user says which; the last two lines and Dp may be
/// left out, as older files do.
[[nodiscard]] std::optional<QString> ReadInpFile(const QString& path, SourceAreaParams& source);

void WriteInpFile(const QString& path, const SourceAreaParams& source,
                  WriteMode mode = WriteMode::Safe);

}  // namespace lorven::fileio

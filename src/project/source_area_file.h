#pragma once

#include "platform/os/files.h"
#include "project/records.h"

namespace lorven::fileio {

/// Reads an .inp file. It throws only when the file can't be read; a value that is missing keeps
/// what `source` held, apart from the last three, which older files leave out.
void ReadInpFile(const QString& path, SourceAreaParams& source);

void WriteInpFile(const QString& path, const SourceAreaParams& source,
                  WriteMode mode = WriteMode::Safe);

}  // namespace lorven::fileio

#pragma once

#include "platform/os/files.h"
#include "project/records.h"

namespace lorven::fileio {

/// Reads an .ikw file. On a failure it throws, and the values read up to there stay in `flow`.
void ReadIkwFile(const QString& path, OverlandFlowParams& flow);

/// Writes an .ikw file whose flag line follows the project's `waterQuality` tick. Once the file is
/// written, `flow` matches it: a last segment is added if the table ended short of the buffer
/// length, and WqOption is None if the flag is 0. Throws when no valid table can be written.
void WriteIkwFile(const QString& path, OverlandFlowParams& flow, bool waterQuality,
                  WriteMode mode = WriteMode::Safe);

/// True when the last segment ends at `length`, to the precision of the file.
bool SegmentsEndAt(const OverlandFlowParams& flow, double length);

}  // namespace lorven::fileio

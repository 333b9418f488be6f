#pragma once

#include "engine/working_set.h"

// The lines that the result files of the sensitivity and Monte-Carlo batches share. Each row is
// in its file, and the file closed, before the next run starts.
namespace lorven::ExecRun {

/// The header line that names the base projects.
QString BaseProjectsLine(const QString& kzProjectName, const QString& lorvenProjectName);
/// The line below it: the rainfall in mm and the strip's length in m.
QString RainfallAndLengthLine(double rainfall, double bufferLength);
/// The names of the eleven output columns, each after a blank.
inline constexpr const char* kOutputColumns =
    " FldROmm FldROm3 VFSROmm VFSROm3 VFSINFm3 FldSEDkg FldSEDconc VFSSEDkg VFSSEDconc SDR RDR";

/// Appends the rainfall and length, the column header, and the base run's row with its areas.
void SaveFirstSimResults(const RunResult& run, const ParamValues& inputs, double bufferLength,
                         const QString& path);
/// Appends the row of a run. Without a summary it ends after the inputs.
void AppendSimResults(const RunResult& run, const ParamValues& inputs, const QString& path);

}  // namespace lorven::ExecRun

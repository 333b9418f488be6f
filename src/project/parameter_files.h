#pragma once

#include "platform/os/files.h"
#include "project/records.h"

// The four small input files of the filter-strip model. A reader throws when the file or a value
// is missing; the values read up to there stay in the record.
namespace lorven::fileio {

void ReadIsoFile(const QString& path, SoilParams& soil);
void WriteIsoFile(const QString& path, const SoilParams& soil, WriteMode mode = WriteMode::Safe);

void ReadIgrFile(const QString& path, VegetationParams& grass);
void WriteIgrFile(const QString& path, const VegetationParams& grass,
                  WriteMode mode = WriteMode::Safe);

void ReadIsdFile(const QString& path, SedimentParams& sediment);
void WriteIsdFile(const QString& path, const SedimentParams& sediment,
                  WriteMode mode = WriteMode::Safe);

/// Clears the values of the sorption method that the file doesn't use.
void ReadIwqFile(const QString& path, WaterQualityParams& quality);
void WriteIwqFile(const QString& path, const WaterQualityParams& quality,
                  WriteMode mode = WriteMode::Safe);

}  // namespace lorven::fileio

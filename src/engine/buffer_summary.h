#pragma once

#include <QStringList>
#include <optional>

namespace lorven::ExecRun {

/// The "Summary of Buffer" block of the filter-strip model's .osp file.
struct BufferSummary {
    double SourceArea = 0;  ///< m².
    double FilterArea = 0;  ///< m².
    double Rainfall = 0;    ///< mm.
    /// The outputs FldROmm to VFSSEDconc as the model printed them, blanks included.
    QStringList OutputTexts;
    double SedimentDeliveryRatio = 0;
    double RunoffDeliveryRatio = 0;
};

/// Nothing when there is no such file, or the block is missing or incomplete: a ratio that isn't a
/// number, an output that isn't one word without a comma, or a number that is too large.
std::optional<BufferSummary> ReadBufferSummary(const QString& path);

}  // namespace lorven::ExecRun

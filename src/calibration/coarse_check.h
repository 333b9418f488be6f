#pragma once

#include "calibration/parameters.h"

namespace lorven {

struct CoarseDpVerdict {
    bool Start = true;
    QString Message;  ///< For the user, before the start or in its place; may be empty.
};

/// Whether the coarse fraction and the median diameter can describe the same sediment.
CoarseDpVerdict CheckCoarseDp(const RowSetting& coarse, const RowSetting& diameter);

}  // namespace lorven

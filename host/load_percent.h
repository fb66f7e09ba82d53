#pragma once
// Percentages of a load in progress.
#include <algorithm>
#include <cmath>

namespace host {

// ceil(loaded / total x 100), kept within 0..100; 0 while the total is unknown.
inline int loadPercent(double loaded, double total) {
    if (!(total > 0) || !std::isfinite(total) || !(loaded > 0)) return 0;
    const double p = std::ceil(loaded / total * 100);
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

// The frame of the progress clip for a report: 1..100 (a report of 0 shows frame 1).
inline int progressFrame(double loaded, double total) {
    return std::max(1, loadPercent(loaded, total));
}

}  // namespace host

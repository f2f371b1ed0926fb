#pragma once

#include "Platform/UIKit/Layout/Solver/Detail/Cell.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UIKit::Layout::detail {

// The restricted row that limits `entering` first as it grows (a primal ratio test). Among rows
// that tie, the largest pivot element keeps the tableau well conditioned; then the lowest symbol.
// Dummy rows block any move.
struct RatioChoice {
    Symbol leaving = std::numeric_limits<Symbol>::max();
    double ratio = std::numeric_limits<double>::infinity();
    double magnitude = 0;
    bool found = false;
    // Ties go to the lowest symbol alone (Bland's rule), which cannot cycle.
    bool bland = false;

    void consider(Symbol basic, double candidateRatio, double pivotElement) {
        const double candidateMagnitude = std::fabs(pivotElement);
        const double window = 1e-9 * std::max(1.0, std::fabs(ratio));
        bool better = !found || candidateRatio < ratio - window;
        if (!better && bland) {
            better = candidateRatio <= ratio + window && basic < leaving;
        } else if (!better && candidateRatio <= ratio + window) {
            better = candidateMagnitude > magnitude * (1 + 1e-9) ||
                     (candidateMagnitude >= magnitude * (1 - 1e-9) && basic < leaving);
        }
        if (better) {
            ratio = candidateRatio;
            magnitude = candidateMagnitude;
            leaving = basic;
            found = true;
        }
    }
};

} // namespace UIKit::Layout::detail

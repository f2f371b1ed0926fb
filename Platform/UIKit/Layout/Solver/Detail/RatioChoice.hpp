#pragma once

#include "Platform/UIKit/Layout/Solver/Detail/Cell.hpp"
#include "Platform/UIKit/Layout/Solver/Detail/Number.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UIKit::Layout::detail {

// The restricted row that limits `entering` first as it grows (a primal ratio test). Among rows
// that tie, the largest pivot element keeps the tableau well conditioned; then the lowest symbol.
// Dummy rows block any move.
template <typename Number>
struct BasicRatioChoice {
    Symbol leaving = std::numeric_limits<Symbol>::max();
    Number ratio = 0;
    Number magnitude = 0;
    bool found = false;
    // Ties go to the lowest symbol alone (Bland's rule), which cannot cycle.
    bool bland = false;

    void consider(Symbol basic, Number candidateRatio, Number pivotElement) {
        const Number candidateMagnitude = absolute(pivotElement);
        const Number window = 1e-9 * Precision<Number>::ties * std::max(Number(1), absolute(ratio));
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

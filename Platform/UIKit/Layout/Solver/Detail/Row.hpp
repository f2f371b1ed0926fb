#pragma once

#include "Platform/UIKit/Layout/Solver/Detail/Cell.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace UIKit::Layout::detail {

// `basic = constant + sum(cells)`, cells sorted by symbol. A restricted row (basic is a slack,
// error, dummy or artificial symbol) holds only restricted parametric symbols. An unrestricted row
// defines an external variable and may refer to any symbol, basic ones included; `rank` orders
// these definitions so that a row only refers to definitions of lower rank.
template <typename Number>
struct BasicRow {
    Symbol basic = 0;
    bool active = false;
    bool unrestricted = false;
    std::int64_t rank = 0;
    Number constant = 0;
    // The largest part summed into the constant: what its rounding is relative to.
    Number size = 0;
    std::vector<BasicCell<Number>> cells;

    const BasicCell<Number>* find(Symbol symbol) const {
        auto it = std::lower_bound(cells.begin(), cells.end(), symbol,
                                   [](const BasicCell<Number>& cell, Symbol s) { return cell.symbol < s; });
        return it != cells.end() && it->symbol == symbol ? &*it : nullptr;
    }
    Number coefficientOf(Symbol symbol) const {
        const BasicCell<Number>* cell = find(symbol);
        return cell ? cell->coefficient : Number(0);
    }
};

} // namespace UIKit::Layout::detail

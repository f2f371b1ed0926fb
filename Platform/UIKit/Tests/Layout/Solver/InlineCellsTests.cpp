/*
 * Fills an InlineCells list next to a std::vector holding the same cells, then compares a copy and
 * a moved-to list with that vector.
 */
#include "Platform/UIKit/Layout/Solver/Detail/InlineCells.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using UIKit::Layout::detail::Cell;
using UIKit::Layout::detail::InlineCells;

// Lists up to and past the inline room keep every cell in order, moved and copied alike.
TEST(InlineCellsTests, KeepEveryCellInOrderPastTheInlineRoom) {
    // Zero covers copying and moving an empty list.
    for (int count : {0, 1, 4, 5, 9}) {
        InlineCells cells;
        std::vector<Cell> expected;
        for (int i = 0; i < count; ++i) {
            // Multiples of 0.5 are exact in a double, so coefficients can be compared for
            // equality.
            cells.push_back({static_cast<UIKit::Layout::detail::Symbol>(10 + i), 0.5 * i});
            expected.push_back({static_cast<UIKit::Layout::detail::Symbol>(10 + i), 0.5 * i});
            EXPECT_EQ(cells.back().symbol, expected.back().symbol);
        }
        // The copy has to come first, because the move takes the contents of cells.
        const InlineCells copied = cells;
        const InlineCells moved = std::move(cells);
        for (const InlineCells* list : {&copied, &moved}) {
            // Stops here on a mismatch, so the loop below cannot index past the end of expected.
            ASSERT_EQ(list->size(), expected.size()) << count;
            std::size_t at = 0;
            for (const Cell& cell : *list) {
                EXPECT_EQ(cell.symbol, expected[at].symbol) << count;
                EXPECT_EQ(cell.coefficient, expected[at].coefficient) << count;
                ++at;
            }
        }
    }
}

} // namespace

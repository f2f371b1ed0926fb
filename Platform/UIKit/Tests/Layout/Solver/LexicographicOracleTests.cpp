#include "Platform/UIKit/Tests/Layout/Solver/Support/LexicographicOracle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using UIKitTests::LexicographicOracle;
using UIKitTests::LinearSystem;
using Relation = UIKit::Layout::Relation;

// The exact pass holds a level at its optimum itself, not within a room: a level whose rows are
// tiny in their units gains nothing below it by slipping. Here x == 0 at 2^-40 per unit sits above
// x == 1, so the lower level's least violation is 1; a room of 1e-9 on the upper sum would let x
// reach 1099 and the lower level 0.
TEST(LexicographicOracleTests, TheExactPassHoldsATinyScaledLevelAtItsOptimumForTheLevelsBelow) {
    const std::vector<LinearSystem::Row> rows{
        {{{std::ldexp(1.0, -40), 0}}, 0, Relation::equal, 500},
        {{{1.0, 0}}, -1, Relation::equal, 1},
    };
    const LexicographicOracle::Result exact = LexicographicOracle::solve(1, rows, true);
    ASSERT_TRUE(exact.feasible);
    EXPECT_EQ(exact.priorities, (std::vector<double>{500, 1}));
    EXPECT_EQ(exact.optima, (std::vector<double>{0, 1}));
}

// GLPK's exact pass reads a number as a nearby fraction with a small denominator, not as the double
// it is: both rows put x at -247 exactly, yet read that way they disagree. The oracle hands it
// integers (each row scaled by a power of two), which it reads exactly.
TEST(LexicographicOracleTests, TheExactPassReadsDyadicNumbersExactly) {
    const std::vector<LinearSystem::Row> rows{
        {{{-380.5, 0}}, -93983.5, Relation::equal, 1000},
        {{{-0.625, 0}}, -154.375, Relation::equal, 1000},
        {{{1.0, 0}}, 0, Relation::equal, 500},
    };
    const LexicographicOracle::Result exact = LexicographicOracle::solve(1, rows, true);
    ASSERT_TRUE(exact.feasible);
    EXPECT_EQ(exact.optima, (std::vector<double>{247}));
}

// A point that gives up 0.25 at the upper level (x == 0) is judged at the lower one (x == 10)
// against what that leaves: 9.75, in both passes; without what it reached, the lower optimum is 10.
TEST(LexicographicOracleTests, ALevelIsHeldAtWhatThePointReachedAboveItsOptimum) {
    const std::vector<LinearSystem::Row> rows{
        {{{1.0, 0}}, 0, Relation::equal, 500},
        {{{1.0, 0}}, -10, Relation::equal, 250},
    };
    const std::map<double, double> reached{{500, 0.25}, {250, 9.75}};
    for (bool exact : {false, true}) {
        const double rounding = exact ? 0 : 1e-8; // the floating pass holds each level with a room
        const LexicographicOracle::Result strict = LexicographicOracle::solve(1, rows, exact);
        const LexicographicOracle::Result held = LexicographicOracle::solve(1, rows, exact, &reached);
        ASSERT_EQ(strict.optima.size(), 2u);
        ASSERT_EQ(held.optima.size(), 2u);
        EXPECT_NEAR(strict.optima[1], 10, rounding) << exact;
        EXPECT_NEAR(held.optima[0], 0, rounding) << exact;
        EXPECT_NEAR(held.optima[1], 9.75, rounding) << exact;
    }
}

} // namespace

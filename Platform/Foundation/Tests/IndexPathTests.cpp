/*
 * Checks the value behaviour of IndexPath: its printed form, access by section and row, ordering,
 * hashing and the stop on misuse. The factories take the row or item first and the section second,
 * while the stored order is section first, so forRow(3, 0) prints as "[0, 3]".
 */
#include "Platform/Foundation/Values/IndexPath.hpp"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

namespace {

using Foundation::IndexPath;

TEST(IndexPathTests, DescriptionListsTheIndicesInBrackets) {
    struct Case {
        IndexPath path;
        const char* description;
    };
    const Case cases[] = {
        {IndexPath(), "[]"},
        {IndexPath{4}, "[4]"},
        {IndexPath::forRow(3, 0), "[0, 3]"},
        {IndexPath::forItem(123, 10), "[10, 123]"},
        {IndexPath{-1, 2}, "[-1, 2]"},
        {IndexPath{1, 2, 3}, "[1, 2, 3]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.path.description(), c.description);
    }
}

TEST(IndexPathTests, SectionAndRowOfATwoIndexPath) {
    IndexPath path = IndexPath::forRow(7, 2);
    EXPECT_EQ(path.section(), 2);
    EXPECT_EQ(path.row(), 7);
    EXPECT_EQ(path.item(), 7);
    EXPECT_EQ(path, (IndexPath{2, 7}));
    EXPECT_EQ(path[0], 2);
}

TEST(IndexPathTests, OrdersIndexByIndexAndHashes) {
    // A path that is a prefix of another sorts before it, so {0} precedes {0, 1}.
    std::set<IndexPath> ordered{IndexPath{1, 0}, IndexPath{0, 5}, IndexPath{0}, IndexPath{0, 1}};
    std::vector<IndexPath> expected{IndexPath{0}, IndexPath{0, 1}, IndexPath{0, 5}, IndexPath{1, 0}};
    EXPECT_EQ(std::vector<IndexPath>(ordered.begin(), ordered.end()), expected);
    // Equal paths must hash alike for the repeated {0, 1} to collapse.
    std::unordered_set<IndexPath> hashed{IndexPath{0, 1}, IndexPath{1, 0}, IndexPath{0, 1}};
    EXPECT_EQ(hashed.size(), 2u);
}

TEST(IndexPathDeathTests, SectionOfAPathWithoutTwoIndicesStops) {
    EXPECT_DEATH((void)IndexPath{1}.section(), "IndexPath::section\\(\\) needs a path of exactly two indices");
    // The parentheses round the braces keep the macro from splitting its argument at the commas.
    EXPECT_DEATH((void)IndexPath({1, 2, 3}).row(), "IndexPath::row\\(\\) needs a path of exactly two indices");
}

} // namespace

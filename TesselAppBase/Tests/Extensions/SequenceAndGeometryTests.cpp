/*
 * Checks small helpers for sequences and geometry: dropping repeats, comparing two collections as
 * sets, moving a rectangle by its centre and scaling a size. They are free functions without
 * shared state, so each test is a list of inputs and results.
 */
#include "TesselAppBase/Main/Extensions/CoreGraphics/CGRect+Center.hpp"
#include "TesselAppBase/Main/Extensions/CoreGraphics/CGSize+Scaling.hpp"
#include "TesselAppBase/Main/Extensions/Swift/Array+Difference.hpp"
#include "TesselAppBase/Main/Extensions/Swift/Sequence+RemovingDuplicates.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <ranges>
#include <string>
#include <vector>

namespace {

using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

TEST(RemovingDuplicates, KeepsTheFirstOccurrenceOfEachElementInOrder) {
    EXPECT_EQ(TesselAppBase::removingDuplicates(std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(TesselAppBase::removingDuplicates(std::vector<int>{7, 7, 7}), std::vector<int>{7});
    // The second 3 and the second 1 are dropped, and the others keep their places: 3, 1, 2, 4.
    EXPECT_EQ(TesselAppBase::removingDuplicates(std::vector<int>{3, 1, 3, 2, 1, 4}), (std::vector<int>{3, 1, 2, 4}));

    // Any sequence, including one that is not sized.
    const std::list<std::string> words{"b", "a", "b", "c", "a"};
    EXPECT_EQ(TesselAppBase::removingDuplicates(words), (std::vector<std::string>{"b", "a", "c"}));
    // Gives 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, computed while it is read; the result is a vector all
    // the same.
    auto evens = std::views::iota(0, 10) | std::views::transform([](int n) { return n % 4; });
    EXPECT_EQ(TesselAppBase::removingDuplicates(evens), (std::vector<int>{0, 1, 2, 3}));
}

TEST(Difference, IsTheSymmetricDifferenceOfTheTwoSets) {
    using TesselAppBase::difference;
    // Repeats and order do not count: both sides are the set {1, 2, 3}.
    EXPECT_TRUE(difference(std::vector<int>{1, 2, 2, 3}, std::vector<int>{3, 1, 2}).empty());
    EXPECT_TRUE(difference(std::vector<int>{}, std::vector<int>{}).empty());

    const std::vector<int> left{1, 2, 2, 5, 5};
    const std::vector<int> right{2, 3, 3, 4};
    // As sets these are {1, 2, 5} and {2, 3, 4}. Only 2 is shared, and 5 appears once although it
    // is there twice. The matcher ignores order, so no order is promised.
    EXPECT_THAT(difference(left, right), UnorderedElementsAre(1, 5, 3, 4));
    EXPECT_THAT(difference(right, left), UnorderedElementsAreArray(difference(left, right)));
    EXPECT_THAT(difference(std::vector<int>{}, right), UnorderedElementsAre(2, 3, 4));
}

TEST(CGRectCenter, ReadsTheMidpointAndMovesWithoutResizing) {
    CoreGraphics::CGRect rect(3, 4, 10, 4);
    // 3 + 10 / 2 = 8 and 4 + 4 / 2 = 6.
    EXPECT_EQ(TesselAppBase::center(rect), (CoreGraphics::CGPoint{8, 6}));

    TesselAppBase::setCenter(rect, {0, 0});
    // The origin moves back by half the size: 0 - 10 / 2 = -5 and 0 - 4 / 2 = -2.
    EXPECT_EQ(rect.origin, (CoreGraphics::CGPoint{-5, -2}));
    EXPECT_EQ(rect.size, (CoreGraphics::CGSize{10, 4}));
    EXPECT_EQ(TesselAppBase::center(rect), (CoreGraphics::CGPoint{0, 0}));
}

TEST(CGSizeScaling, MultipliesBothSides) {
    using TesselAppBase::operator*;
    EXPECT_EQ((CoreGraphics::CGSize{10, 4} * 1.5), (CoreGraphics::CGSize{15, 6}));
    // A negative factor is not clamped; the sides turn negative.
    EXPECT_EQ((CoreGraphics::CGSize{10, 4} * -1), (CoreGraphics::CGSize{-10, -4}));
}

} // namespace

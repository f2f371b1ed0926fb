/*
 * Checks that the three text wrappers compare by exact text whichever constructor made them, and
 * that FindMethod hashes to match.
 */
#include "Outside/Tracewire/FindMethod.hpp"
#include "Outside/Tracewire/Ref.hpp"
#include "Outside/Tracewire/Via.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace {

using Tracewire::FindMethod;
using Tracewire::Ref;
using Tracewire::Via;

TEST(TracewireValues, LiteralsAndTextsCompareByTheirText) {
    FindMethod literal = "search";
    EXPECT_EQ(literal, FindMethod(std::string("search")));
    // Case counts: one capital letter makes a different value.
    EXPECT_NE(literal, FindMethod(std::string("Search")));
    EXPECT_EQ(literal.rawValue, "search");

    Ref ref = "challenge_page";
    Via via = "bookmark";
    EXPECT_EQ(ref, Ref(std::string("challenge_page")));
    EXPECT_NE(ref, Ref("recipe_page"));
    EXPECT_EQ(via.rawValue, "bookmark");
    EXPECT_NE(via, Via(""));
}

TEST(TracewireValues, NullIsOneFixedValueAndHashesLikeItsText) {
    EXPECT_EQ(FindMethod::null(), FindMethod::null());
    EXPECT_EQ(FindMethod::null(), FindMethod(FindMethod::null().rawValue));
    EXPECT_NE(FindMethod::null(), FindMethod(""));

    // The literal and the string both hold "a" and collapse into one element, so with null() the
    // set has two.
    std::unordered_set<FindMethod> methods{FindMethod("a"), FindMethod(std::string("a")), FindMethod::null()};
    EXPECT_EQ(methods.size(), 2u);
}

} // namespace

/*
 * Pins down how a Result reports its two outcomes: value() and error() each give an optional, so
 * the side that did not happen reads as nullopt, while get() either returns the success or throws
 * the stored failure itself.
 */
#include "Platform/Base/Result.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using IntResult = Base::Result<int, std::string>;

// With both types the same, only the factory used tells the outcomes apart, so a success and a
// failure holding the same text must still compare unequal.
TEST(ResultTests, SuccessAndFailureAreHeldByPositionEvenForOneType) {
    auto ok = Base::Result<std::string, std::string>::success("value");
    auto bad = Base::Result<std::string, std::string>::failure("error");
    EXPECT_TRUE(ok.isSuccess());
    EXPECT_EQ(ok.value(), "value");
    EXPECT_EQ(ok.error(), std::nullopt);
    EXPECT_TRUE(bad.isFailure());
    EXPECT_EQ(bad.value(), std::nullopt);
    EXPECT_EQ(bad.error(), "error");
    EXPECT_FALSE(ok == (Base::Result<std::string, std::string>::failure("value")));
}

TEST(ResultTests, MapTransformsOnlyTheSuccess) {
    EXPECT_EQ(IntResult::success(2).map([](int v) { return v * 10; }).value(), 20);
    EXPECT_EQ(IntResult::failure("x").map([](int v) { return v * 10; }).error(), "x");
    EXPECT_EQ(IntResult::failure("x").mapError([](const std::string& e) { return e.size(); }).error(), 1u);
    // The callback returns a whole Result, so a success can turn into a failure: 3 is above 2 and
    // the chain ends in "too big".
    auto chained = IntResult::success(3).flatMap([](int v) {
        return v > 2 ? IntResult::failure("too big") : IntResult::success(v);
    });
    EXPECT_EQ(chained.error(), "too big");
}

TEST(ResultTests, GetThrowsTheFailure) {
    EXPECT_EQ(IntResult::success(7).get(), 7);
    EXPECT_THROW(IntResult::failure("boom").get(), std::string);
}

TEST(ResultTests, VoidSuccessIsAnEngagedOptional) {
    auto ok = Base::Result<void, std::string>::success();
    auto bad = Base::Result<void, std::string>::failure("no");
    EXPECT_TRUE(ok.value().has_value());
    EXPECT_FALSE(bad.value().has_value());
    EXPECT_EQ(bad.error(), "no");
    EXPECT_TRUE(ok == (Base::Result<void, std::string>::success()));
    EXPECT_NE(ok, bad);
    EXPECT_NO_THROW(ok.get());
    EXPECT_THROW(bad.get(), std::string);
    // A callback that returns nothing turns the int success into a success without a value.
    EXPECT_TRUE(IntResult::success(1).map([](int) {}).isSuccess());
}

} // namespace

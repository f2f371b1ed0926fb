/*
 * Fixes the geometry text, the validity rule, equality and the typed readers of a size. Text and
 * validity share one table because they are computed apart, the text from truncated numbers and
 * the validity from the raw ones, and the rows show where the two part ways. Equality also works
 * on the raw numbers, so sizes that print alike may still differ.
 */
#include "Frameworks/WispClient/Main/WispSizeDescriptor.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace WispClient {
namespace {

using Size = WispSizeDescriptor;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(WispSizeDescriptorTests, GeometryTextAndValidityByCase) {
    struct Case {
        Size size;
        std::string text;
        bool valid;
    };
    // Truncation drops the fraction, so -1.5 gives -1 where rounding down would give -2. In the
    // last row 1e30 is above 2^63 and becomes the largest 64-bit number, -1e30 becomes the
    // smallest, and the negative height alone makes the size invalid.
    const std::vector<Case> cases = {
        {Size::fixed(320, 240), "320x240", true},
        {Size::smallerThan(320, 240), "320x240s", true},
        {Size::cropping(320, 240), "320x240c", true},
        {Size::fixedWidth(320), "320", true},
        {Size::fixedHeight(240), "x240", true},
        {Size::middle(), "m", true},
        // Truncation toward zero, never rounding.
        {Size::fixedWidth(99.99), "99", true},
        {Size::fixedWidth(320.9), "320", true},
        {Size::fixed(-1.5, 2), "-1x2", false},
        {Size::fixedHeight(-0.5), "x0", false},
        // Between 0 and 1: valid although written 0.
        {Size::fixed(0.5, 10), "0x10", true},
        {Size::cropping(100, 0), "100x0c", false},
        {Size::smallerThan(0, 100), "0x100s", false},
        {Size::fixedHeight(-0.0), "x0", false},
        {Size::fixed(10, -3), "10x-3", false},
        // Every carried dimension counts: one bad side is enough.
        {Size::smallerThan(5, -1), "5x-1s", false},
        {Size::cropping(-1, 5), "-1x5c", false},
        // Not a number fails validity; positive infinity passes. Text saturates.
        {Size::fixedWidth(nan), "0", false},
        {Size::fixed(nan, 10), "0x10", false},
        {Size::fixedHeight(infinity), "x9223372036854775807", true},
        {Size::fixedWidth(-infinity), "-9223372036854775808", false},
        {Size::fixed(1e30, -1e30), "9223372036854775807x-9223372036854775808", false},
    };
    for (const Case& c : cases) {
        // Some texts stand in two rows, such as "320" for 320 and 320.9 or "x0" for -0.5 and -0.0,
        // so the trace narrows a failure down but may not single out its row.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.size.description(), c.text);
        EXPECT_EQ(c.size.isValid(), c.valid);
    }
}

TEST(WispSizeDescriptorTests, AppendDescriptionAddsToExistingText) {
    std::string text = "prefix/";
    // 12.7 is cut to 12 and the existing "prefix/" stays. The URL creator depends on this
    // appending when it builds a path or a warning in one string.
    Size::smallerThan(12.7, 34).appendDescription(text);
    EXPECT_EQ(text, "prefix/12x34s");
}

TEST(WispSizeDescriptorTests, EqualityComparesCaseAndPayload) {
    struct Case {
        Size left;
        Size right;
        bool equal;
    };
    const std::vector<Case> cases = {
        {Size::fixed(1, 2), Size::fixed(1, 2), true},
        {Size::middle(), Size::middle(), true},
        {Size::fixed(1, 2), Size::smallerThan(1, 2), false},
        {Size::fixed(1, 2), Size::fixed(2, 1), false},
        {Size::smallerThan(1, 2), Size::cropping(1, 2), false},
        {Size::fixedWidth(320), Size::fixedHeight(320), false},
        // Same geometry text, different payloads.
        {Size::fixedWidth(320.2), Size::fixedWidth(320.7), false},
        // Floating-point equality: zeros of both signs are equal, a NaN equals nothing.
        {Size::fixedWidth(0.0), Size::fixedWidth(-0.0), true},
        {Size::fixedWidth(nan), Size::fixedWidth(nan), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The trace shows truncated numbers: the pair 320.2 and 320.7 reads "320 vs 320".
        SCOPED_TRACE(cases[i].left.description() + " vs " + cases[i].right.description());
        EXPECT_EQ(cases[i].left == cases[i].right, cases[i].equal);
        // The swapped comparison shows that the result doesn't depend on which side a size stands.
        EXPECT_EQ(cases[i].right == cases[i].left, cases[i].equal);
    }
}

TEST(WispSizeDescriptorTests, ReadersGiveTheCaseAndItsPayload) {
    const Size size = Size::cropping(320, 240);
    // ASSERT rather than EXPECT: if the case were another one, as() would return null and the
    // reads through it below must not run.
    ASSERT_TRUE(size.is<Size::Cropping>());
    EXPECT_FALSE(size.is<Size::Fixed>());
    // Asking for a case that isn't stored gives null and doesn't throw.
    EXPECT_EQ(size.as<Size::Fixed>(), nullptr);
    EXPECT_EQ(size.as<Size::Cropping>()->width, 320);
    EXPECT_EQ(size.as<Size::Cropping>()->height, 240);
    // Case positions follow the declared order.
    EXPECT_EQ(Size::fixedWidth(1).storage().index(), 0u);
    // Middle is the last of six alternatives, hence 5. Inserting or reordering alternatives in
    // Storage moves these positions.
    EXPECT_EQ(Size::middle().storage().index(), 5u);
}

} // namespace
} // namespace WispClient

/*
 * Pins doubleDescription to the shortest digits that identify the double, with ".0" added to whole
 * numbers written without an exponent.
 */
#include "Platform/Foundation/Text/DoubleDescription.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace Foundation {
namespace {

TEST(DoubleDescriptionTests, ShortestDigitsWithADecimal) {
    // Rows sit on both sides of the switch to an exponent: 1e-4 stays plain but 1e-5 does not, and
    // 9007199254740991 stays plain but 1e16 does not.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {20, "20.0"},        {31.5, "31.5"},
        {-0.25, "-0.25"},    {0, "0.0"},
        {0.1, "0.1"},        {1e-5, "1e-05"},
        {1e-4, "0.0001"},    {9007199254740991.0, "9007199254740991.0"},
        {1e16, "1e+16"},     {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(doubleDescription(c.value), c.text) << c.text;
}

} // namespace
} // namespace Foundation

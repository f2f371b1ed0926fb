/*
 * Pins down how AnyHashable behaves as a dictionary key: which values are the same key, which
 * alternative a key remembers, how it matches plain text and how it prints. Equality and hashing
 * are checked together, since a hashed container needs equal keys to hash alike.
 */
#include "Platform/Foundation/Values/AnyHashable.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Foundation::AnyHashable;

constexpr std::uint64_t uint64Max = std::numeric_limits<std::uint64_t>::max();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

struct KeyPair {
    const char* name;
    AnyHashable a;
    AnyHashable b;
    bool equal;
};

// The edge cases catch comparisons made through a cast. As doubles, uint64 max rounds to 2^64 and
// int64 max to 2^63, so both would wrongly match; as an unsigned, -1 becomes uint64 max.
// Not-a-number differs from itself under the usual floating-point rule, yet as a key it has to be
// found again, whatever its sign.
TEST(AnyHashableTests, NumbersCompareByValueAcrossAlternativesButNeverWithBooleansOrText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<KeyPair> cases = {
        {"int and unsigned", AnyHashable(std::int64_t{1}), AnyHashable(std::uint64_t{1}), true},
        {"int and whole double", AnyHashable(std::int64_t{-7}), AnyHashable(-7.0), true},
        {"int and fraction", AnyHashable(std::int64_t{1}), AnyHashable(1.5), false},
        {"narrow int widens", AnyHashable(std::int8_t{-3}), AnyHashable(std::int64_t{-3}), true},
        {"negative is not a large unsigned", AnyHashable(std::int64_t{-1}), AnyHashable(uint64Max), false},
        {"2^63 as double and unsigned", AnyHashable(9223372036854775808.0), AnyHashable(std::uint64_t{1} << 63), true},
        {"int64 min and its double", AnyHashable(int64Min), AnyHashable(-9223372036854775808.0), true},
        {"uint64 max is not 2^64", AnyHashable(uint64Max), AnyHashable(18446744073709551616.0), false},
        {"int64 max is not 2^63", AnyHashable(int64Max), AnyHashable(9223372036854775808.0), false},
        {"negative zero is zero", AnyHashable(-0.0), AnyHashable(std::int64_t{0}), true},
        {"not-a-number finds itself", AnyHashable(nan), AnyHashable(-nan), true},
        {"true is not one", AnyHashable(true), AnyHashable(std::int64_t{1}), false},
        {"false is not zero", AnyHashable(false), AnyHashable(0.0), false},
        {"booleans", AnyHashable(true), AnyHashable(true), true},
        {"text is not a number", AnyHashable("1"), AnyHashable(std::int64_t{1}), false},
        {"text", AnyHashable(std::string("k")), AnyHashable(std::string_view("k")), true},
        {"text differs", AnyHashable("k"), AnyHashable("K"), false},
    };
    for (const KeyPair& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Equality must hold both ways round, as the two sides often hold different alternatives.
        EXPECT_EQ(c.b == c.a, c.equal);
        // Unequal keys may still collide, so their hashes are not compared.
        if (c.equal) {
            EXPECT_EQ(c.a.hash(), c.b.hash());
        }
    }
}

// Comparing equal does not merge the alternatives: 1.0 equals the integer 1 as a key but stays a
// double.
TEST(AnyHashableTests, KeepsTheAlternativeItWasMadeFrom) {
    EXPECT_TRUE(AnyHashable(1.0).is<double>());
    EXPECT_TRUE(AnyHashable(5).is<std::int64_t>());
    EXPECT_TRUE(AnyHashable(5u).is<std::uint64_t>());
    EXPECT_TRUE(AnyHashable(true).is<bool>());
    EXPECT_TRUE(AnyHashable("x").isString());
    EXPECT_EQ(AnyHashable(5).string(), nullptr);
}

TEST(AnyHashableTests, TextKeysMatchViewsAndHashAlike) {
    const AnyHashable key("message");
    EXPECT_TRUE(key == std::string_view("message"));
    EXPECT_FALSE(AnyHashable(1) == std::string_view("1"));
    // If the hash of the bare text differed from the key's, a lookup by text would search the
    // wrong bucket.
    EXPECT_EQ(key.hash(), AnyHashable::hashOf("message"));

    // The integer 1, the text "1" and true are three keys, while 1.0 finds the integer.
    std::unordered_set<AnyHashable> set{AnyHashable(1), AnyHashable("1"), AnyHashable(true)};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_TRUE(set.contains(AnyHashable(1.0)));
    EXPECT_FALSE(set.contains(AnyHashable(false)));
}

// Whole doubles keep ".0", which tells 1.0 from the integer 1 in print. 100000.0 and 0.0001 are
// written out, and 1e100 takes an exponent.
TEST(AnyHashableTests, DescriptionWritesTheKeyAsText) {
    const std::vector<std::pair<AnyHashable, std::string>> cases = {
        {AnyHashable("plain text"), "plain text"},
        {AnyHashable(int64Min), "-9223372036854775808"},
        {AnyHashable(uint64Max), "18446744073709551615"},
        {AnyHashable(1.0), "1.0"},
        {AnyHashable(0.1), "0.1"},
        {AnyHashable(-2.5), "-2.5"},
        {AnyHashable(1e100), "1e+100"},
        {AnyHashable(100000.0), "100000.0"},
        {AnyHashable(0.0001), "0.0001"},
        {AnyHashable(std::numeric_limits<double>::infinity()), "inf"},
        {AnyHashable(std::numeric_limits<double>::quiet_NaN()), "nan"},
        {AnyHashable(true), "true"},
        {AnyHashable(false), "false"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(key.description(), text);
}

} // namespace

/*
 * Covers AnyValue, a holder for one value of many kinds, and AnyDictionary, its insertion-ordered
 * map with AnyHashable keys. The value tests check that a reader answers only when nothing is
 * lost, and that equality is stricter than for keys. The dictionary tests repeat their steps at
 * several sizes, because lookup moves to a hash index as a dictionary grows and order, replacement
 * and removal must not change with it.
 */
#include "Platform/Foundation/Values/AnyValue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Foundation::AnyDictionary;
using Foundation::AnyHashable;
using Foundation::AnyValue;

constexpr std::uint64_t uint64Max = std::numeric_limits<std::uint64_t>::max();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

// One value with the answer expected from each reader; an empty optional means that the reader
// must refuse.
struct ReaderCase {
    const char* name;
    AnyValue value;
    std::optional<bool> boolean;
    std::optional<std::int64_t> int64;
    std::optional<std::uint64_t> uint64;
    std::optional<double> real;
    bool isText;
};

// A number is read as another numeric type only when it fits exactly. A double holds whole numbers
// without gaps up to 2^53, so 2^53 + 1 and int64 max have no double reading, while int64 min, a
// power of two, has one. 5.0 reads as an integer and 5.5 does not; 2^63 as a double fits only the
// unsigned reader. Booleans and text such as "5" are never numbers.
TEST(AnyValueTests, ReadersNeverConvertBetweenKinds) {
    const std::vector<ReaderCase> cases = {
        {"true", AnyValue(true), true, {}, {}, {}, false},
        {"false", AnyValue(false), false, {}, {}, {}, false},
        {"one", AnyValue(1), {}, 1, 1, 1.0, false},
        {"zero", AnyValue(0), {}, 0, 0, 0.0, false},
        {"negative", AnyValue(-5), {}, -5, {}, -5.0, false},
        {"int64 min", AnyValue(int64Min), {}, int64Min, {}, -9223372036854775808.0, false},
        {"int64 max is not exact as double", AnyValue(int64Max), {}, int64Max, std::uint64_t(int64Max), {}, false},
        {"uint64 max", AnyValue(uint64Max), {}, {}, uint64Max, {}, false},
        {"2^53 is exact", AnyValue(std::int64_t{1} << 53), {}, std::int64_t{1} << 53, std::uint64_t{1} << 53,
         9007199254740992.0, false},
        {"2^53 + 1 is not", AnyValue((std::int64_t{1} << 53) + 1), {}, (std::int64_t{1} << 53) + 1,
         (std::uint64_t{1} << 53) + 1, {}, false},
        {"whole double", AnyValue(5.0), {}, 5, 5, 5.0, false},
        {"fraction", AnyValue(5.5), {}, {}, {}, 5.5, false},
        {"2^63 as double", AnyValue(9223372036854775808.0), {}, {}, std::uint64_t{1} << 63, 9223372036854775808.0, false},
        {"number text", AnyValue("5"), {}, {}, {}, {}, true},
        {"boolean text", AnyValue("true"), {}, {}, {}, {}, true},
        {"null", AnyValue(nullptr), {}, {}, {}, {}, false},
        {"array", AnyValue(AnyValue::Array{AnyValue(1)}), {}, {}, {}, {}, false},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.boolValue(), c.boolean);
        EXPECT_EQ(c.value.int64Value(), c.int64);
        EXPECT_EQ(c.value.uint64Value(), c.uint64);
        EXPECT_EQ(c.value.doubleValue(), c.real);
        EXPECT_EQ(c.value.string() != nullptr, c.isText);
        // A value is a number exactly when at least one numeric reader is expected to answer, so
        // this needs no column of its own.
        EXPECT_EQ(c.value.isNumber(), c.int64.has_value() || c.uint64.has_value() || c.real.has_value());
    }
}

// The pointer readers give null for a kind they do not hold, so each is asserted before it is
// dereferenced.
TEST(AnyValueTests, HoldsEveryKindOfTheUserInfoModel) {
    const auto url = Foundation::URL::fromString("https://example.com/a");
    ASSERT_TRUE(url.has_value());
    const AnyValue values[] = {
        AnyValue(),
        AnyValue(Foundation::Data::fromString("ab")),
        AnyValue(Foundation::Date{0}),
        AnyValue(*url),
        AnyValue(AnyDictionary{{"k", AnyValue(1)}}),
    };
    EXPECT_TRUE(values[0].isNull());
    ASSERT_NE(values[1].data(), nullptr);
    EXPECT_EQ(values[1].data()->count(), 2u);
    ASSERT_NE(values[2].date(), nullptr);
    ASSERT_NE(values[3].url(), nullptr);
    EXPECT_EQ(values[3].url()->absoluteString(), "https://example.com/a");
    ASSERT_NE(values[4].dictionary(), nullptr);
    EXPECT_EQ(values[4].dictionary()->find("k")->int64Value(), 1);
    // No kind is read as text.
    for (const AnyValue& value : values) EXPECT_EQ(value.string(), nullptr);
}

// Text is printed bare on its own but quoted inside an array or dictionary, which keeps the text
// "1" apart from the number 1 there. Date{0} prints as the start of 2001, the reference date, not
// 1970. An empty dictionary prints "[:]" to differ from an empty array.
TEST(AnyValueTests, TypeNamesAndDescriptions) {
    const auto url = Foundation::URL::fromString("https://example.com/a");
    ASSERT_TRUE(url.has_value());
    struct Case {
        AnyValue value;
        std::string_view typeName;
        std::string description;
    };
    const std::vector<Case> cases = {
        {AnyValue(), "Null", "null"},
        {AnyValue(true), "Bool", "true"},
        {AnyValue(-3), "Int64", "-3"},
        {AnyValue(uint64Max), "UInt64", "18446744073709551615"},
        {AnyValue(2.0), "Double", "2.0"},
        {AnyValue("text"), "String", "text"},
        {AnyValue(Foundation::Data::fromString("abc")), "Data", "<3 bytes>"},
        {AnyValue(Foundation::Date{0}), "Date", "2001-01-01T00:00:00Z"},
        {AnyValue(*url), "URL", "https://example.com/a"},
        {AnyValue(AnyValue::Array{AnyValue(1), AnyValue("a")}), "Array", "[1, \"a\"]"},
        {AnyValue(AnyDictionary{}), "Dictionary", "[:]"},
        {AnyValue(AnyDictionary{{"k", AnyValue("v")}, {2, AnyValue(true)}}), "Dictionary", "[\"k\": \"v\", 2: true]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.typeName(), c.typeName);
        EXPECT_EQ(c.value.description(), c.description);
    }
}

struct Widget {
    int size;
};

// Two handles to one object are equal; a second Widget with the same size is not, since identity
// is compared and the contents are not.
TEST(AnyValueTests, OpaqueObjectsAreEqualOnlyToThemselvesAndKeepTheirType) {
    auto widget = std::make_shared<const Widget>(Widget{3});
    const AnyValue a = AnyValue::opaque(widget);
    const AnyValue sameObject = AnyValue::opaque(widget);
    const AnyValue equalContents = AnyValue::opaque(std::make_shared<const Widget>(Widget{3}));
    EXPECT_EQ(a, sameObject);
    EXPECT_NE(a, equalContents);
    ASSERT_NE(a.opaqueObject<Widget>(), nullptr);
    EXPECT_EQ(a.opaqueObject<Widget>()->size, 3);
    // Asking for another type gives null instead of a reinterpreted pointer.
    EXPECT_EQ(a.opaqueObject<int>(), nullptr);
    EXPECT_EQ(AnyValue(1).opaqueObject<Widget>(), nullptr);
    // The exact spelling of a C++ type name depends on the compiler, and Widget sits in an unnamed
    // namespace, so only the part is looked for.
    EXPECT_NE(a.typeName().find("Widget"), std::string_view::npos);
}

// Unlike AnyHashable, where 1, 1u and 1.0 are one key, AnyValue treats them as three different
// values.
TEST(AnyValueTests, EqualityIsStructuralAndKeepsAlternativesApart) {
    EXPECT_EQ(AnyValue(AnyValue::Array{AnyValue(1), AnyValue("a")}), AnyValue(AnyValue::Array{AnyValue(1), AnyValue("a")}));
    EXPECT_NE(AnyValue(1), AnyValue(1.0));
    EXPECT_NE(AnyValue(1), AnyValue(true));
    EXPECT_NE(AnyValue(1), AnyValue(1u));
    EXPECT_NE(AnyValue(), AnyValue(false));
}

// ---- AnyDictionary ----

TEST(AnyDictionaryTests, KeepsInsertionOrderAndFindsEveryKeyAtAnySize) {
    // Sizes below and above the point where the hash index takes over.
    for (int size : {0, 1, 8, 9, 33, 300}) {
        SCOPED_TRACE(size);
        std::vector<int> order(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) order[static_cast<std::size_t>(i)] = i;
        // Shuffled so that insertion order differs from numeric order and a sorted container would
        // fail; the fixed seed repeats the same order on each run.
        std::shuffle(order.begin(), order.end(), std::mt19937(42));

        AnyDictionary dictionary;
        for (int i : order) dictionary.set("key" + std::to_string(i), AnyValue(i));
        ASSERT_EQ(dictionary.size(), static_cast<std::size_t>(size));
        std::size_t position = 0;
        for (const auto& [key, value] : dictionary) {
            // Iteration must follow the shuffled order, so the n-th entry is compared with the
            // n-th key inserted.
            const int expected = order[position++];
            EXPECT_EQ(*key.string(), "key" + std::to_string(expected));
            EXPECT_EQ(value.int64Value(), expected);
        }
        // Looks keys up in numeric order, independently of where they were inserted.
        for (int i = 0; i < size; ++i) {
            const AnyValue* found = dictionary.find("key" + std::to_string(i));
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->int64Value(), i);
        }
        EXPECT_EQ(dictionary.find("missing"), nullptr);
    }
}

TEST(AnyDictionaryTests, SettingAnExistingKeyReplacesTheValueInPlace) {
    for (int size : {3, 40}) {
        AnyDictionary dictionary;
        for (int i = 0; i < size; ++i) dictionary.set(i, AnyValue("v"));
        // Replacing keeps the entry's position and its first key: entry 1 gets the new value, but
        // its key is still an int64 and not the double passed here.
        dictionary.set(AnyHashable(1.0), AnyValue("replaced"));  // the same key as the integer 1
        EXPECT_EQ(dictionary.size(), static_cast<std::size_t>(size));
        EXPECT_EQ(*dictionary.entries()[1].second.string(), "replaced");
        EXPECT_TRUE(dictionary.entries()[1].first.is<std::int64_t>());
    }
    // A repeated key in a literal follows the same rule: "a" stays first and ends with the later
    // value, 3.
    const AnyDictionary literal{{"a", AnyValue(1)}, {"b", AnyValue(2)}, {"a", AnyValue(3)}};
    ASSERT_EQ(literal.size(), 2u);
    EXPECT_EQ(*literal.entries()[0].first.string(), "a");
    EXPECT_EQ(literal.find("a")->int64Value(), 3);
}

// With five keys, removing 2 leaves 0, 1, 3, 4, so position 2 now holds 3. Setting 2 again appends
// it and gives 0, 1, 3, 4, 2; it does not regain its old place.
TEST(AnyDictionaryTests, RemovingKeepsTheOrderOfTheRest) {
    for (int size : {5, 50}) {
        AnyDictionary dictionary;
        for (int i = 0; i < size; ++i) dictionary.set(i, AnyValue(i));
        EXPECT_EQ(dictionary.removeValue(2)->int64Value(), 2);
        // Removing an absent key gives an empty optional and leaves the size alone.
        EXPECT_FALSE(dictionary.removeValue(2).has_value());
        ASSERT_EQ(dictionary.size(), static_cast<std::size_t>(size - 1));
        EXPECT_EQ(dictionary.entries()[2].first, AnyHashable(3));
        // The entries behind the removed one have moved up, so a lookup that kept their old
        // positions would fail here.
        for (int i = 0; i < size; ++i) EXPECT_EQ(dictionary.contains(i), i != 2) << i;
        dictionary.set(2, AnyValue("back"));
        EXPECT_EQ(dictionary.entries().back().first, AnyHashable(2));
    }
}

TEST(AnyDictionaryTests, KeysOfEveryKindAndSubscriptInsertsNull) {
    AnyDictionary dictionary;
    dictionary.set("1", AnyValue("text key"));
    dictionary.set(1, AnyValue("integer key"));
    dictionary.set(true, AnyValue("boolean key"));
    EXPECT_EQ(dictionary.size(), 3u);
    // Found through an unsigned 1 although the key was set as a signed one.
    EXPECT_EQ(*dictionary.find(AnyHashable(1u))->string(), "integer key");
    EXPECT_EQ(*dictionary.find("1")->string(), "text key");
    EXPECT_EQ(*dictionary.find(AnyHashable(true))->string(), "boolean key");
    EXPECT_FALSE(dictionary.hasOnlyStringKeys());
    // Subscripting a missing key inserts it with a null value, so a mere read through it grows the
    // dictionary from 3 to 4; find() and contains() do not.
    EXPECT_TRUE(dictionary["new"].isNull());
    EXPECT_EQ(dictionary.size(), 4u);
    // An empty dictionary counts as having only text keys, as none contradicts it.
    EXPECT_TRUE(AnyDictionary{}.hasOnlyStringKeys());
    EXPECT_TRUE((AnyDictionary{{"a", AnyValue()}}).hasOnlyStringKeys());
}

TEST(AnyDictionaryTests, EqualityIgnoresOrderButNotValues) {
    const AnyDictionary a{{"x", AnyValue(1)}, {"y", AnyValue("2")}};
    const AnyDictionary b{{"y", AnyValue("2")}, {"x", AnyValue(1)}};
    const AnyDictionary c{{"x", AnyValue(1)}, {"y", AnyValue(2)}};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // A dictionary that is a subset of another is not equal to it.
    EXPECT_NE(a, (AnyDictionary{{"x", AnyValue(1)}}));
    // Copies have value semantics: emptying the copy leaves both entries in the original.
    AnyDictionary copy = a;
    copy.removeAll();
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(a.size(), 2u);
}

} // namespace

/*
 * Pins down how native values become XML fragments and property list objects and how they are read
 * back, together with the keys and coding strategies used beside them. The static assertions
 * settle which types are accepted, so a change to those rules stops the build instead of failing a
 * test run. At run time a value either goes through storableXMLValue to text, or through
 * storableValue and fromStoredValue for a round trip, where a mismatch gives an empty optional.
 * Coding strategies turn whole objects into bytes and let coder errors escape. The tests share no
 * mutable state, so their order does not matter.
 */
#include "Keystash/Sources/Keystash/AnyUserDefaultsStorable.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/CodingStrategy.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"
#include "Keystash/Sources/Keystash/UserDefaultsRawValue.hpp"
#include "Keystash/Sources/Keystash/UserDefaultsStorable.hpp"
#include "Keystash/Tests/Fixtures/KeystashFixtures.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Coding/EncodingError.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Foundation::Data;
using Foundation::Date;
using Foundation::PropertyListValue;
using Keystash::AnyUserDefaultsStorable;
using Keystash::fromStoredValue;
using Keystash::storableXMLValue;
using Keystash::UserDefaults::CodingStrategy;
using Keystash::UserDefaults::Key;
using KeystashFixtures::Flavour;
using KeystashFixtures::Recipe;
using KeystashFixtures::Texture;

using Array = PropertyListValue::Array;
using Dictionary = PropertyListValue::Dictionary;

constexpr double infinity = std::numeric_limits<double>::infinity();

// The kinds never overlap: a storable is no raw-value type, and optional values are neither.
static_assert(Keystash::UserDefaultsStorable<std::int8_t> && Keystash::UserDefaultsStorable<std::uint64_t>);
// Storability is recursive: an array or a text-keyed map qualifies when its element type does,
// here three levels down to Data.
static_assert(Keystash::UserDefaultsStorable<std::vector<std::map<std::string, std::vector<Data>>>>);
// char is a type of its own in C++, distinct from std::int8_t and std::uint8_t, so accepting those
// two does not let it in.
static_assert(!Keystash::UserDefaultsStorable<char> && !Keystash::UserDefaultsStorable<const char*>);
// Property list dictionaries are keyed by text, so a map with integer keys has no stored form.
static_assert(!Keystash::UserDefaultsStorable<std::map<int, bool>>);
// Fragments are compared below as exact text, which needs a fixed entry order. std::map yields its
// entries sorted by key, while std::unordered_map promises no order.
static_assert(!Keystash::UserDefaultsStorable<std::unordered_map<std::string, bool>>);
static_assert(!Keystash::UserDefaultsStorable<std::optional<bool>>);
// A type-erased value can write its own fragment, but it cannot be an array element, so an array
// keeps one static element type.
static_assert(!Keystash::UserDefaultsStorable<std::vector<AnyUserDefaultsStorable>>);
// Flavour is stored as an integer and Texture as text, so both sorts of raw value are covered.
static_assert(Keystash::UserDefaultsRawValue<Flavour> && Keystash::UserDefaultsRawValue<Texture>);
// Recipe is neither storable nor a raw value, which is why it needs a coding strategy wherever it
// is saved.
static_assert(!Keystash::UserDefaultsRawValue<std::string> && !Keystash::UserDefaultsRawValue<Recipe>);
// A text view can be written but not read back: it would outlive the object it reads.
static_assert(!Keystash::ReadableUserDefaultsStorable<std::string_view>);
// The rule against reading views also applies to elements, otherwise a container would smuggle
// them through.
static_assert(!Keystash::ReadableUserDefaultsStorable<std::vector<std::string_view>>);

// One row of the fragment table. Values of different types fit in one vector because they are
// already rendered to text when the row is built.
struct FragmentCase {
    std::string what;
    std::string typed;   // the value's own fragment
    std::string erased;  // the fragment of the same value held type-erased
    std::string expected;
};

// Renders the value along both paths at once. The type-erased wrapper is a temporary that lives
// only for this expression, so the row keeps plain strings and no reference to the value.
template <class T>
FragmentCase fragment(std::string what, const T& value, std::string expected) {
    return {std::move(what), storableXMLValue(value), AnyUserDefaultsStorable(value).storableXMLValue(),
            std::move(expected)};
}

// Reals carry up to 17 significant digits, enough to restore a double exactly, so 0.1 becomes
// 0.10000000000000001 while 1.0 is just 1. Zero is a special case written as 0.0, and negative
// zero loses its sign there. A float is widened first, so 0.1F shows the digits of its double
// value. Dates drop the fraction: 59.999 seconds after the reference date still prints :59.
TEST(StorableValueTests, EveryStorableKindWritesItsFragment) {
    // The integer rows sit on type limits: 18446744073709551615 would not survive a detour through
    // a signed 64-bit integer or a double. The text slice ends in the middle of its buffer, so the
    // writer has to respect the view's length and not look for a terminator. Data is Base64: the
    // bytes 00 01 FF split into the six-bit groups 0, 0, 7 and 63, giving AAH/.
    const std::vector<FragmentCase> cases = {
        fragment("true", true, "<true/>"),
        fragment("false", false, "<false/>"),
        fragment("int8 min", std::int8_t{-128}, "<integer>-128</integer>"),
        fragment("int16 min", std::int16_t{-32768}, "<integer>-32768</integer>"),
        fragment("int32 max", std::int32_t{2147483647}, "<integer>2147483647</integer>"),
        fragment("int64 min", std::numeric_limits<std::int64_t>::min(), "<integer>-9223372036854775808</integer>"),
        fragment("long long", 42LL, "<integer>42</integer>"),
        fragment("zero", std::int64_t{0}, "<integer>0</integer>"),
        fragment("uint8 max", std::uint8_t{255}, "<integer>255</integer>"),
        fragment("uint32 max", std::uint32_t{4294967295U}, "<integer>4294967295</integer>"),
        fragment("uint64 max", std::numeric_limits<std::uint64_t>::max(), "<integer>18446744073709551615</integer>"),
        fragment("0.1", 0.1, "<real>0.10000000000000001</real>"),
        fragment("1.0", 1.0, "<real>1</real>"),
        fragment("1e100", 1e100, "<real>1e+100</real>"),
        fragment("-2.5", -2.5, "<real>-2.5</real>"),
        fragment("small exponent", 1e-7, "<real>9.9999999999999995e-08</real>"),
        fragment("large whole", 123456789012345678.0, "<real>1.2345678901234568e+17</real>"),
        fragment("largest double", std::numeric_limits<double>::max(), "<real>1.7976931348623157e+308</real>"),
        fragment("smallest subnormal", std::numeric_limits<double>::denorm_min(), "<real>4.9406564584124654e-324</real>"),
        fragment("zero real", 0.0, "<real>0.0</real>"),
        fragment("negative zero", -0.0, "<real>0.0</real>"),
        fragment("nan", std::numeric_limits<double>::quiet_NaN(), "<real>nan</real>"),
        fragment("infinity", infinity, "<real>+infinity</real>"),
        fragment("negative infinity", -infinity, "<real>-infinity</real>"),
        fragment("float 0.1", 0.1F, "<real>0.10000000149011612</real>"),
        fragment("float negative zero", -0.0F, "<real>0.0</real>"),
        fragment("float infinity", std::numeric_limits<float>::infinity(), "<real>+infinity</real>"),
        fragment("escaped text", std::string("a<b>&c"), "<string>a&lt;b&gt;&amp;c</string>"),
        fragment("empty text", std::string(), "<string></string>"),
        fragment("text slice", std::string_view("x>y=z").substr(0, 3), "<string>x&gt;y</string>"),
        fragment("quotes and non-ASCII kept", std::string("\"'\t\n\xC3\xA9"), "<string>\"'\t\n\xC3\xA9</string>"),
        fragment("bytes", Data(std::vector<std::uint8_t>{0x00, 0x01, 0xFF}), "<data>AAH/</data>"),
        fragment("padded bytes", Data(std::vector<std::uint8_t>{0xFB}), "<data>+w==</data>"),
        fragment("empty data", Data(), "<data></data>"),
        fragment("reference date", Date::fromTimeIntervalSinceReferenceDate(0), "<date>2001-01-01T00:00:00Z</date>"),
        fragment("fraction dropped", Date::fromTimeIntervalSinceReferenceDate(59.999), "<date>2001-01-01T00:00:59Z</date>"),
        fragment("before 1970", Date::fromTimeIntervalSince1970(-1), "<date>1969-12-31T23:59:59Z</date>"),
        fragment("empty array", std::vector<std::string>{}, "<array/>"),
        fragment("array of empty array", std::vector<std::vector<std::string>>{{}}, "<array><array/></array>"),
        fragment("texts", std::vector<std::string>{"a", "b"}, "<array><string>a</string><string>b</string></array>"),
        fragment("booleans", std::vector<bool>{true, false}, "<array><true/><false/></array>"),
        fragment("one entry", std::map<std::string, std::int64_t>{{"k", 1}}, "<dict><key>k</key><integer>1</integer></dict>"),
        fragment("escaped key", std::map<std::string, bool>{{"a&b", true}}, "<dict><key>a&amp;b</key><true/></dict>"),
        fragment("empty dictionary", std::map<std::string, bool>{}, "<dict/>"),
        fragment("nested", std::map<std::string, std::map<std::string, std::vector<double>>>{{"o", {{"i", {0.5}}, {"j", {}}}}},
                 "<dict><key>o</key><dict><key>i</key><array><real>0.5</real></array><key>j</key><array/></dict></dict>"),
        fragment("dictionary of empty dictionary", std::map<std::string, std::map<std::string, bool>, std::less<>>{{"e", {}}},
                 "<dict><key>e</key><dict/></dict>"),
    };
    for (const FragmentCase& c : cases) {
        EXPECT_EQ(c.typed, c.expected) << c.what;
        // Both paths are held to the same text, so erasing the type must not change the format,
        // for instance by printing an unsigned maximum as a negative number.
        EXPECT_EQ(c.erased, c.expected) << c.what << " (type-erased)";
    }
}

// The order matters because the replacements themselves contain an ampersand. Replacing < first
// would turn it into &lt; and the later ampersand step would spoil that into &amp;lt;. Escaping is
// not idempotent either: text that already reads &lt; is escaped again, so it must be applied
// exactly once. Quotes, control characters and non-ASCII bytes pass through.
TEST(StorableValueTests, EscapingReplacesAmpersandFirstAndNothingElse) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a<b>&c", "a&lt;b&gt;&amp;c"}, {"&lt;", "&amp;lt;"},     {"&&", "&amp;&amp;"},
        {"<>", "&lt;&gt;"},             {"\"'\x01\xC3\xA9", "\"'\x01\xC3\xA9"}, {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Keystash::xmlEscapedValue(text), escaped) << text;
}

TEST(StorableValueTests, StorableValuesAreTheMatchingPropertyListObjects) {
    EXPECT_EQ(Keystash::storableValue(std::int8_t{-3}), PropertyListValue(std::int64_t{-3}));
    // Small integers widen to 64 bits but keep their signedness: int8 becomes Int64 above, uint16
    // becomes UInt64 here.
    EXPECT_TRUE(Keystash::storableValue(std::uint16_t{3}).is<std::uint64_t>());
    // The object keeps the float as a float, unlike the fragment, which prints it with the digits
    // of a double.
    EXPECT_TRUE(Keystash::storableValue(0.5F).is<float>());
    EXPECT_EQ(Keystash::storableValue(std::string_view("t")), PropertyListValue("t"));
    // std::vector<bool> hands out proxy objects and not bool references, so nested booleans show
    // that elements are turned into real booleans. The empty inner array must stay as an element.
    EXPECT_EQ(Keystash::storableValue(std::vector<std::vector<bool>>{{true}, {}}),
              PropertyListValue(Array{PropertyListValue(Array{true}), PropertyListValue(Array{})}));
    EXPECT_EQ(Keystash::storableValue(std::map<std::string, std::string>{{"k", "v"}}),
              PropertyListValue(Dictionary{{"k", "v"}}));
}

// Takes the value through its property list object, not through XML text. The assertion guards the
// dereference below it, and because it returns from this helper only, the caller goes on to its
// next type.
template <class T>
void expectRoundTrip(const T& value) {
    std::optional<T> back = fromStoredValue<T>(Keystash::storableValue(value));
    ASSERT_TRUE(back.has_value()) << Keystash::storableTypeName<T>();
    EXPECT_EQ(*back, value) << Keystash::storableTypeName<T>();
}

TEST(StorableValueTests, EveryStorableTypeReadsBackWhatItWrote) {
    expectRoundTrip(true);
    expectRoundTrip(std::int8_t{-128});
    // The numbers are chosen to overflow the next narrower type: -300 does not fit in int8, nor
    // -70000 in int16, nor 4000000000 in int32.
    expectRoundTrip(std::int16_t{-300});
    expectRoundTrip(std::int32_t{-70000});
    expectRoundTrip(std::numeric_limits<std::int64_t>::min());
    expectRoundTrip(std::uint8_t{255});
    expectRoundTrip(std::uint16_t{65535});
    expectRoundTrip(std::uint32_t{4000000000U});
    expectRoundTrip(std::numeric_limits<std::uint64_t>::max());
    expectRoundTrip(0.1F);
    expectRoundTrip(-2.5e300);
    expectRoundTrip(std::string("text"));
    expectRoundTrip(Data(std::vector<std::uint8_t>{1, 2, 3}));
    // The half second survives here, because the object holds the date itself; only the XML
    // fragment cuts it to whole seconds.
    expectRoundTrip(Date::fromTimeIntervalSinceReferenceDate(12.5));
    expectRoundTrip(std::vector<std::vector<std::string>>{{"a"}, {}});
    expectRoundTrip(std::map<std::string, std::map<std::string, std::int64_t>>{{"a", {{"b", 1}}}, {"c", {}}});
}

TEST(StorableValueTests, StoredObjectsOfAnotherKindReadAsAbsent) {
    // Text that looks like a number is not parsed, so it is absent for integers, reals and
    // booleans alike.
    const PropertyListValue text("3");
    EXPECT_FALSE(fromStoredValue<std::int64_t>(text));
    EXPECT_FALSE(fromStoredValue<double>(text));
    EXPECT_FALSE(fromStoredValue<bool>(text));
    EXPECT_FALSE(fromStoredValue<std::string>(PropertyListValue(std::int64_t{3})));
    // Booleans and integers are separate kinds in both directions: a stored 1 is not true, and a
    // stored true is not 1.
    EXPECT_FALSE(fromStoredValue<bool>(PropertyListValue(std::int64_t{1})));
    EXPECT_FALSE(fromStoredValue<std::int64_t>(PropertyListValue(true)));
    EXPECT_FALSE(fromStoredValue<Data>(text));
    EXPECT_FALSE(fromStoredValue<Date>(PropertyListValue(0.0)));
    // One element of the wrong kind makes the whole array absent, so a caller never receives a
    // shortened result. The dictionary with a 2 among its booleans behaves the same way.
    EXPECT_FALSE(fromStoredValue<std::vector<std::int64_t>>(PropertyListValue(Array{1, "x"})));
    EXPECT_FALSE(fromStoredValue<std::vector<std::int64_t>>(PropertyListValue(Dictionary{})));
    EXPECT_FALSE((fromStoredValue<std::map<std::string, bool>>(PropertyListValue(Dictionary{{"a", true}, {"b", 2}}))));
    // An empty array is a present value with no elements, not an absent one.
    EXPECT_EQ(fromStoredValue<std::vector<std::string>>(PropertyListValue(Array{})), std::vector<std::string>{});
}

TEST(StorableValueTests, NumbersReadAsAnyNumericTypeThatHoldsTheirValueExactly) {
    const PropertyListValue big(std::int64_t{300});
    // The stored width does not count, only the value: 300 is above the int8 maximum of 127 but
    // fits int16.
    EXPECT_FALSE(fromStoredValue<std::int8_t>(big));
    EXPECT_EQ(fromStoredValue<std::int16_t>(big), 300);
    EXPECT_FALSE(fromStoredValue<std::uint8_t>(PropertyListValue(std::int64_t{-1})));
    EXPECT_FALSE(fromStoredValue<std::int64_t>(PropertyListValue(std::numeric_limits<std::uint64_t>::max())));
    EXPECT_EQ(fromStoredValue<std::uint8_t>(PropertyListValue(std::uint64_t{7})), 7);

    EXPECT_EQ(fromStoredValue<std::int64_t>(PropertyListValue(3.0)), 3);
    EXPECT_FALSE(fromStoredValue<std::int64_t>(PropertyListValue(3.5)));
    EXPECT_FALSE(fromStoredValue<std::int64_t>(PropertyListValue(std::nan(""))));
    // This is 2^63, one past the largest int64. That maximum itself rounds up to 2^63 as a double,
    // so a range check comparing against it with <= would wrongly let this value in.
    EXPECT_FALSE(fromStoredValue<std::int64_t>(PropertyListValue(9223372036854775808.0)));
    // The lower bound is not symmetric: -2^63 is exactly the smallest int64, so it is accepted.
    EXPECT_EQ(fromStoredValue<std::int64_t>(PropertyListValue(-9223372036854775808.0)),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(fromStoredValue<std::uint64_t>(PropertyListValue(18446744073709551616.0)));

    EXPECT_EQ(fromStoredValue<double>(PropertyListValue(std::int64_t{5})), 5.0);
    // 2^53 + 1 is the first positive integer a double cannot hold; it would round to 2^53, so the
    // read is refused instead of changing the number.
    EXPECT_FALSE(fromStoredValue<double>(PropertyListValue(std::int64_t{(1LL << 53) + 1})));
    EXPECT_EQ(fromStoredValue<double>(PropertyListValue(0.5F)), 0.5);
    // A float written as a real fragment is read back as a double holding the float's value.
    EXPECT_EQ(fromStoredValue<float>(PropertyListValue(static_cast<double>(0.1F))), 0.1F);
    // The double 0.1 narrowed to float and widened again gives 0.10000000149011612, a different
    // value, so it is not exact.
    EXPECT_FALSE(fromStoredValue<float>(PropertyListValue(0.1)));
    EXPECT_FALSE(fromStoredValue<float>(PropertyListValue(1e300)));
    EXPECT_EQ(fromStoredValue<float>(PropertyListValue(-infinity)), -std::numeric_limits<float>::infinity());
    // NaN never equals itself, so comparing the value before and after conversion would reject it;
    // it has to be let through separately.
    EXPECT_TRUE(std::isnan(*fromStoredValue<float>(PropertyListValue(std::nan("")))));
}

// Container names are built from their element names. These names also appear in the accessor's
// log messages, so changing one changes the logs.
TEST(StorableValueTests, TypeNamesAreThePlatformNames) {
    EXPECT_EQ(Keystash::storableTypeName<std::int64_t>(), "Int64");
    EXPECT_EQ(Keystash::storableTypeName<std::uint8_t>(), "UInt8");
    EXPECT_EQ(Keystash::storableTypeName<float>(), "Float");
    EXPECT_EQ((Keystash::storableTypeName<std::map<std::string, std::vector<std::string>>>()),
              "Dictionary<String, Array<String>>");
}

TEST(StorableValueTests, KeysAreEqualAndHashAlikeByTheirText) {
    const Key<> fromLiteral{"region"};
    const Key<> fromText(std::string("region"));
    EXPECT_EQ(fromLiteral, fromText);
    // Unordered containers need equal keys to have equal hashes, whichever way the key was built.
    EXPECT_EQ(std::hash<Key<>>{}(fromLiteral), std::hash<Key<>>{}(fromText));
    EXPECT_NE(fromLiteral, Key<>{"Region"});

    const Key<bool> typed{"region"};
    // A typed key converts to an untyped one and keeps its text, so the type plays no part in
    // equality.
    const Key<> untyped = typed;
    EXPECT_EQ(untyped, fromLiteral);

    std::unordered_map<Key<>, int> byKey{{fromLiteral, 1}};
    // Writes to the existing entry, since the keys compare equal, so the size stays 1 and the
    // value becomes 2.
    byKey[fromText] = 2;
    EXPECT_EQ(byKey.size(), 1U);
    EXPECT_EQ(byKey.at(Key<>{"region"}), 2);
}

TEST(StorableValueTests, CodingStrategiesAreTheirCases) {
    const CodingStrategy json = CodingStrategy::json;
    EXPECT_EQ(json, CodingStrategy(CodingStrategy::json));
    EXPECT_NE(json, CodingStrategy(CodingStrategy::plist));
    EXPECT_EQ(std::hash<CodingStrategy>{}(json), std::hash<CodingStrategy>{}(CodingStrategy::json));
    // The names are inserted into the log messages for failed encoding and decoding.
    EXPECT_EQ(json.name(), "json");
    EXPECT_EQ(CodingStrategy(CodingStrategy::plist).name(), "plist");
}

TEST(StorableValueTests, EachStrategyDecodesWhatItEncoded) {
    // The title holds markup characters, which must come back unaltered from either format.
    const Recipe recipe{"Soup <&>", 4, 4.5};
    for (CodingStrategy strategy : {CodingStrategy::json, CodingStrategy::plist}) {
        const Data data = strategy.encode(recipe);
        EXPECT_EQ(strategy.decode<Recipe>(data), recipe) << strategy.name();
    }
    // Coded property lists are binary and start with this eight-byte signature, unlike the XML
    // fragments written for storables.
    EXPECT_EQ(CodingStrategy(CodingStrategy::plist).encode(recipe).stringView().substr(0, 8), "bplist00");
}

TEST(StorableValueTests, CoderErrorsReachTheCallerUnchanged) {
    // JSON has no notation for NaN, so the encoder throws, and the strategy passes the exception
    // on without turning it into an empty result.
    EXPECT_THROW((void)CodingStrategy(CodingStrategy::json).encode(Recipe{"x", {}, std::nan("")}),
                 Foundation::EncodingError);
    for (CodingStrategy strategy : {CodingStrategy::json, CodingStrategy::plist}) {
        EXPECT_THROW((void)strategy.decode<Recipe>(Data::fromString("not coded")), Foundation::DecodingError)
            << strategy.name();
    }
}

} // namespace

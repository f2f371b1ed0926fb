/*
 * Exercises the base utilities through small sample types: an enumeration class backed by a
 * raw-value table, two error types and a flag set one byte wide. The samples live in a named
 * namespace because the type-name checks expect the text "Sample::" in front. Some table checks
 * run at compile time, so a broken table stops the build before a test runs. The assertion tests
 * depend on the build mode, since assertion failures are reported only when NDEBUG is not defined.
 */
#include "Platform/Base/Assertions.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/Hash.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/Base/Overloaded.hpp"
#include "Platform/Base/RawEnum.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Base/TypeName.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

namespace Sample {

// Wraps a plain enum so that methods can sit beside the cases. The implicit conversions in both
// directions let a case be used as a Flavour and let the table compare two Flavours with ==. It
// has no default constructor, so it also proves that the table can be built without one.
class Flavour {
public:
    enum Case : unsigned char { sweet, sour, umami };
    constexpr Flavour(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }
    std::string_view rawValue() const;
    static std::optional<Flavour> fromRawValue(std::string_view raw);
    static std::span<const Flavour> allCases();

private:
    Case value_;
};

constexpr auto flavourTable = Base::rawValueTable<Flavour, std::string_view>({
    {Flavour::sweet, "sweet"},
    {Flavour::sour, "SOUR"},
    {Flavour::umami, "umami_5"},
});
// Lookups return the first matching entry, so a duplicate case or raw value would hide a later
// one; this makes it a build error.
static_assert(flavourTable.isOneToOne());

std::string_view Flavour::rawValue() const { return flavourTable.rawValue(*this); }
std::optional<Flavour> Flavour::fromRawValue(std::string_view raw) { return flavourTable.fromRawValue(raw); }
std::span<const Flavour> Flavour::allCases() { return flavourTable.allCases(); }

struct SampleError : Base::ErrorBase<SampleError> {
    int code = 0;
    std::string debugDescription() const override { return "SampleError(" + std::to_string(code) + ")"; }
};
// Keeps the inherited debugDescription, to test the default type name.
struct PlainError : Base::ErrorBase<PlainError> {};

struct StyleTag {};
using Style = Base::OptionSet<StyleTag, unsigned char>;

} // namespace Sample

namespace {

using Sample::Flavour;

TEST(RawEnumTests, OneTableGivesRawValuesCasesAndLookups) {
    struct Case {
        std::string_view raw;
        std::optional<Flavour::Case> expected;
    };
    // The last three rows must find nothing: matching is exact, so "sour" misses "SOUR" and a
    // trailing space is enough to miss "sweet".
    const Case cases[] = {{"sweet", Flavour::sweet}, {"SOUR", Flavour::sour}, {"umami_5", Flavour::umami},
                          {"sour", std::nullopt},    {"", std::nullopt},      {"sweet ", std::nullopt}};
    for (const auto& c : cases) {
        auto found = Flavour::fromRawValue(c.raw);
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.raw;
        if (found) {
            EXPECT_EQ(Flavour::Case(*found), *c.expected);
            EXPECT_EQ(found->rawValue(), c.raw);
        }
    }
    auto all = Flavour::allCases();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(Flavour::Case(all[0]), Flavour::sweet);
    EXPECT_EQ(Flavour::Case(all[2]), Flavour::umami);
    static_assert(Sample::flavourTable.rawValue(Flavour::sour) == "SOUR");
    static_assert(Sample::flavourTable.fromRawValue("umami_5") == Flavour::umami);
}

TEST(OptionSetTests, SetAlgebra) {
    constexpr Sample::Style bold = Sample::Style::bit(0);
    constexpr Sample::Style italic = Sample::Style::bit(1);
    constexpr Sample::Style underline = Sample::Style::bit(7);
    // Bits 0 and 7 give 0x01 | 0x80 = 0x81, which also shows that the top bit of the one-byte raw
    // value is usable.
    Sample::Style style{bold, underline};
    EXPECT_EQ(style.rawValue, 0x81);
    EXPECT_TRUE(style.contains(bold));
    // bold | italic is 0x03 and the style shares just 0x01 with it: enough to intersect, not
    // enough to contain.
    EXPECT_FALSE(style.contains(bold | italic));
    EXPECT_TRUE(style.intersects(bold | italic));
    // Inserting italic gives 0x83 and removing bold leaves 0x82, the union of italic and
    // underline.
    style.insert(italic);
    style.remove(bold);
    EXPECT_EQ(style, (italic | underline));
    EXPECT_EQ(style.subtracting(underline), italic);
    EXPECT_EQ((style & bold).isEmpty(), true);
    EXPECT_TRUE(Sample::Style{}.isEmpty());
    EXPECT_NE(std::hash<Sample::Style>{}(bold), std::hash<Sample::Style>{}(italic));
}

TEST(ErrorTests, DescriptionCloneAndTypeNames) {
    Sample::SampleError error;
    error.code = 7;
    std::unique_ptr<Base::Error> copy = error.clone();
    // The clone comes back as a base pointer, so the cast proves that the derived type survived
    // the copy.
    ASSERT_NE(dynamic_cast<Sample::SampleError*>(copy.get()), nullptr);
    EXPECT_EQ(copy->debugDescription(), "SampleError(7)");
    // Copying an error does not copy its cached text, so the clone builds its own from its own
    // code.
    EXPECT_STREQ(copy->what(), "SampleError(7)");
    Base::AnyError any = Base::makeAnyError(error);
    EXPECT_EQ(dynamic_cast<const Sample::SampleError&>(*any).code, 7);
    EXPECT_EQ(Sample::PlainError().debugDescription(), "Sample::PlainError");
    EXPECT_EQ(Base::typeName<Sample::SampleError>(), "Sample::SampleError");
    EXPECT_EQ(Base::typeName<int>(), "int");
    EXPECT_EQ(Base::dynamicTypeName(static_cast<const Base::Error&>(error)), "Sample::SampleError");
    try {
        throw error;
    } catch (const Base::Error& caught) {
        // The throw copies the error, and catching by reference to the base keeps the override in
        // effect.
        EXPECT_EQ(caught.debugDescription(), "SampleError(7)");
    }
}

TEST(HashTests, CombineDependsOnOrderAndValues) {
    // Each step mixes the running seed into the next, so swapping the values should change the
    // result.
    EXPECT_NE(Base::hashValues(1, 2), Base::hashValues(2, 1));
    EXPECT_EQ(Base::hashValues(std::string("a"), 3), Base::hashValues(std::string("a"), 3));
}

TEST(OverloadedTests, VisitsEachAlternative) {
    std::variant<int, std::string> v = std::string("x");
    auto describe = [](const auto& value) {
        return std::visit(Base::overloaded{[](int) { return std::string("int"); },
                                           [](const std::string& s) { return "text " + s; }},
                          value);
    };
    EXPECT_EQ(describe(v), "text x");
    v = 3;
    EXPECT_EQ(describe(v), "int");
}

// The inner block limits the recorder's life, so that the last check runs with the previous
// handler back in place.
TEST(AssertionTests, RecorderCapturesFailuresAndRestoresTheHandler) {
    {
        Base::Testing::AssertionRecorder recorder;
        // A condition that holds reports nothing, so this call adds no record.
        Base::precondition(true, "never");
        Base::precondition(false, "must hold");
        Base::assertionFailure("unexpected");
        Base::assert_(false, "assert fails");
        auto records = recorder.records();
#ifndef NDEBUG
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[1].kind, Base::AssertionKind::assertion);
        EXPECT_EQ(records[1].message, "unexpected");
        EXPECT_EQ(records[2].message, "assert fails");
#else
        // With NDEBUG defined, assertionFailure and assert_ do nothing, which leaves the failed
        // precondition as the one record.
        ASSERT_EQ(records.size(), 1u);
#endif
        EXPECT_EQ(records[0].kind, Base::AssertionKind::precondition);
        EXPECT_EQ(records[0].message, "must hold");
    }
    // The death test runs the statement in a child process and matches its standard error, so the
    // abort does not end the test run.
    EXPECT_DEATH(Base::precondition(false, "after the recorder"), "Precondition failed: after the recorder");
}

TEST(AssertionDeathTests, FatalErrorWritesItsMessageAndAborts) {
    // The expected text is a regular expression, hence the escaped dot in "group\\.x".
    EXPECT_DEATH(Base::fatalError("app group identifier=group.x is not valid"),
                 "Fatal error: app group identifier=group\\.x is not valid");
#ifndef NDEBUG
    EXPECT_DEATH(Base::assertionFailure("debug only"), "Assertion failed: debug only");
#endif
}

} // namespace

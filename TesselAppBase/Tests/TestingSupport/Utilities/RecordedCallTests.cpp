/*
 * Exercises a recorded call that holds one of several case types and supports comparison, hashing
 * and printing. Each case type supplies a static name and, if it carries values, a fields() tuple.
 * The printed text is built from these, the name first and then the values in tuple order. Two
 * case sets are used: one with a region and a map for equality and printing, and a smaller one for
 * hashing.
 */
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "Outside/Entityset/ChimeType.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace {

// Has no fields(), so it prints as its bare name without parentheses.
struct Plain {
    static constexpr std::string_view name = "plain";
    friend bool operator==(const Plain&, const Plain&) = default;
};
struct WithValues {
    static constexpr std::string_view name = "withValues";
    std::int64_t id;
    std::optional<std::string> text;
    bool flag;
    Core::Region region;
    // The order in std::tie is the order of the printed values. The tuple holds references, so it
    // must not outlive the object.
    auto fields() const { return std::tie(id, text, flag, region); }
    friend bool operator==(const WithValues&, const WithValues&) = default;
};
struct WithMap {
    static constexpr std::string_view name = "withMap";
    std::unordered_map<Entityset::ChimeType, std::int64_t> counts;
    auto fields() const { return std::tie(counts); }
    friend bool operator==(const WithMap&, const WithMap&) = default;
};
struct WithId {
    static constexpr std::string_view name = "withId";
    std::int64_t id;
    std::optional<std::string> text;
    auto fields() const { return std::tie(id, text); }
    friend bool operator==(const WithId&, const WithId&) = default;
};
using Call = TesselAppBase::RecordedCall<Plain, WithValues, WithMap>;
using HashableCall = TesselAppBase::RecordedCall<Plain, WithId>;

TEST(RecordedCallTest, EqualOnlyForTheSameCaseWithEqualValues) {
    const Call a = WithValues{1, "x", true, Core::Region::us};
    EXPECT_EQ(a, Call(WithValues{1, "x", true, Core::Region::us}));
    EXPECT_NE(a, Call(WithValues{1, std::nullopt, true, Core::Region::us}));
    EXPECT_NE(a, Call(WithValues{1, "x", true, Core::Region::uk}));
    EXPECT_NE(a, Call(Plain{}));
    EXPECT_TRUE(a.is<WithValues>());
    EXPECT_EQ(a.as<WithValues>()->id, 1);
    // Asking for a case that is not held gives a null pointer, so callers must test the result
    // before using it.
    EXPECT_EQ(a.as<Plain>(), nullptr);
}

TEST(RecordedCallTest, EqualCallsHashAlike) {
    EXPECT_EQ(HashableCall(WithId{1, "x"}), HashableCall(WithId{1, "x"}));
    EXPECT_EQ(HashableCall(WithId{1, "x"}).description(), "withId(1, \"x\")");
    EXPECT_EQ(HashableCall(WithId{1, "x"}).hashValue(), HashableCall(WithId{1, "x"}).hashValue());
    // Unequal values may share a hash in general; this holds for the chosen pair, and a change to
    // the hash function could upset it.
    EXPECT_NE(HashableCall(WithId{1, "x"}).hashValue(), HashableCall(WithId{2, "x"}).hashValue());
    // A zero id and an absent text must still not hash like the case without fields.
    EXPECT_NE(HashableCall(Plain{}).hashValue(), HashableCall(WithId{0, std::nullopt}).hashValue());
}

TEST(RecordedCallTest, PrintsTheCaseAndItsValues) {
    const struct {
        Call call;
        std::string text;
    } cases[] = {
        {Plain{}, "plain"},
        {WithValues{-3, std::nullopt, false, Core::Region::uk}, "withValues(-3, nil, false, .uk)"},
        {WithValues{7, "a", true, Core::Region::us}, "withValues(7, \"a\", true, .us)"},
        {WithMap{}, "withMap([:])"},
        {WithMap{{{Entityset::ChimeType::newFollower, 2}, {Entityset::ChimeType::comment, 1}}},
         "withMap([.comment: 1, .new_follower: 2])"},
    };
    // The last row names newFollower first but expects .comment first. An unordered_map promises
    // no iteration order, so description() has to impose one for the text to be stable.
    for (const auto& [call, text] : cases) EXPECT_EQ(call.description(), text);
}

} // namespace

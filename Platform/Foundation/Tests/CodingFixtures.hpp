/*
 * Defines value types that reach a coder by one of three routes. Records expose a static
 * codingKeys table that ties each text key to a member pointer; the two enum wrappers set
 * codesAsRawValue and convert through rawValue and fromRawValue; Payload, Pair, ShareTarget and
 * PushKind declare encode or decode members that take the coder itself. The types nest: Feed holds
 * Payloads and Pairs, a Payload reply holds a Comment, and a Comment holds a CommentLabel, so one
 * Feed can pass through all three routes. The records default their equality, so a decoded value
 * can be compared whole with the one that was encoded.
 */
#pragma once

// Coded types shared by the coder tests: the shapes the app's values take (raw-value enums,
// keyed records with optionals, nested lists and maps, a recursive record, an enum with payloads
// and single-value forms written by hand).

#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/Coding/Encoder.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CodingFixtures {

// Wraps an enum in a class so that it can carry members, yet still works in a switch. The numbers
// behind Case are internal; the raw value is a text.
class CommentLabel {
public:
    enum Case : std::uint8_t { unknown, feedback, cooksnap };
    static constexpr bool codesAsRawValue = true;

    constexpr CommentLabel(Case value) : value_(value) {}
    // Comparing two labels goes through this implicit conversion. It is why Comment can default
    // its equality although this class declares no operator== of its own.
    constexpr operator Case() const { return value_; }

    std::string_view rawValue() const;
    static std::optional<CommentLabel> fromRawValue(std::string_view raw);

private:
    Case value_;
};

// An integer raw value.
class Environment {
public:
    enum Case : std::uint8_t { staging, production };
    static constexpr bool codesAsRawValue = true;

    constexpr Environment(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The raw numbers are not the enumerator numbers: production is 1 as a Case but 3 as a raw
    // value, so a plain cast would give the wrong number.
    std::int64_t rawValue() const { return value_ == staging ? 0 : 3; }
    // Must mirror rawValue, or a round trip breaks. Numbers in the gap, such as 1 and 2, give
    // nullopt instead of the nearest case.
    static std::optional<Environment> fromRawValue(std::int64_t raw) {
        if (raw == 0) return Environment(staging);
        if (raw == 3) return Environment(production);
        return std::nullopt;
    }

private:
    Case value_;
};

struct Comment {
    std::int64_t commentID = 0;
    std::optional<std::int64_t> rootCommentID;
    std::int64_t commentableId = 0;
    std::string cursor;
    bool isReply = false;
    CommentLabel commentLabel = CommentLabel::unknown;
    bool operator==(const Comment&) const = default;

    // A member left out of this table would still count in operator== but would have no key, so a
    // round trip through the table would lose it and compare unequal.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("commentID", &Comment::commentID), Foundation::key("rootCommentID", &Comment::rootCommentID),
        Foundation::key("commentableId", &Comment::commentableId), Foundation::key("cursor", &Comment::cursor),
        Foundation::key("isReply", &Comment::isReply), Foundation::key("commentLabel", &Comment::commentLabel));
};

struct CommentFailed {
    Comment commentNotification;
    bool shouldShowInForeground = false;
    bool operator==(const CommentFailed&) const = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("commentNotification", &CommentFailed::commentNotification),
        Foundation::key("shouldShowInForeground", &CommentFailed::shouldShowInForeground));
};

// Each flag has three states: absent, false and true. Equality keeps absent and false apart, so a
// coder that merged them would be noticed.
struct AnalyticsOverrides {
    std::optional<bool> isPsReadyUser;
    std::optional<bool> is2d7sUser;
    bool operator==(const AnalyticsOverrides&) const = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("isPsReadyUser", &AnalyticsOverrides::isPsReadyUser),
                               Foundation::key("is2d7sUser", &AnalyticsOverrides::is2d7sUser));
};

// The table with no entries. Any two values are equal, so a comparison proves nothing about the
// coded form, which has to be checked itself.
struct Fieldless {
    bool operator==(const Fieldless&) const = default;
    static constexpr auto codingKeys = Foundation::codingKeys();
};

// Covers each integer width, signed and unsigned, so that range limits can be tried per width: 200
// fits uint8 but not int8, which ends at 127.
struct Primitives {
    bool flag = false;
    std::int8_t int8 = 0;
    std::uint8_t uint8 = 0;
    std::int16_t int16 = 0;
    std::uint16_t uint16 = 0;
    std::int32_t int32 = 0;
    std::uint32_t uint32 = 0;
    std::int64_t int64 = 0;
    // Values from 9223372036854775808 up do not fit a signed 64-bit integer, so a coder must not
    // pass this member through one.
    std::uint64_t uint64 = 0;
    // Widening a float to double exposes extra digits: 0.1f becomes about 0.10000000149, not the
    // double 0.1.
    float single = 0;
    double real = 0;
    std::string text;
    Foundation::Data data;
    Foundation::Date date;
    std::optional<Foundation::URL> link;
    Environment environment = Environment::staging;
    // A NaN in single or real makes a value unequal even to itself, so such a round trip cannot be
    // checked with this operator.
    bool operator==(const Primitives&) const = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("flag", &Primitives::flag), Foundation::key("int8", &Primitives::int8),
        Foundation::key("uint8", &Primitives::uint8), Foundation::key("int16", &Primitives::int16),
        Foundation::key("uint16", &Primitives::uint16), Foundation::key("int32", &Primitives::int32),
        Foundation::key("uint32", &Primitives::uint32), Foundation::key("int64", &Primitives::int64),
        Foundation::key("uint64", &Primitives::uint64), Foundation::key("single", &Primitives::single),
        Foundation::key("real", &Primitives::real), Foundation::key("text", &Primitives::text),
        Foundation::key("data", &Primitives::data), Foundation::key("date", &Primitives::date),
        Foundation::key("link", &Primitives::link), Foundation::key("environment", &Primitives::environment));
};

struct Containers {
    std::vector<std::int64_t> numbers;
    // An absent element still takes up a place: dropping the middle of {"a", nullopt, "b"} would
    // leave two elements and break equality.
    std::vector<std::optional<std::string>> maybeTexts;
    std::map<std::string, std::int64_t> counts;
    // std::vector<bool> packs its bits and hands out proxy objects instead of bool references,
    // which generic element code has to cope with.
    std::vector<std::vector<bool>> grid;
    // An absent list and an empty list are different values under operator==.
    std::optional<std::vector<Comment>> comments;
    std::vector<CommentLabel> labels;
    bool operator==(const Containers&) const = default;

    // The key maybe_texts differs from the member maybeTexts, so the coded name comes from this
    // table and not from the member's spelling.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("numbers", &Containers::numbers), Foundation::key("maybe_texts", &Containers::maybeTexts),
        Foundation::key("counts", &Containers::counts), Foundation::key("grid", &Containers::grid),
        Foundation::key("comments", &Containers::comments), Foundation::key("labels", &Containers::labels));
};

// A thread of replies, as deep as the input makes it.
struct Reply {
    std::int64_t id = 0;
    // A vector may be declared over a type that is still incomplete, which lets a Reply hold its
    // own kind by value. An empty list ends the recursion.
    std::vector<Reply> replies;
    bool operator==(const Reply&) const = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &Reply::id), Foundation::key("replies", &Reply::replies));
};

// An enum with payloads, coded by hand as {"type": ..., <payload key>: ...}.
class Payload {
public:
    struct Recipe {
        std::int64_t id;
        bool operator==(const Recipe&) const = default;
    };
    // Inside Payload this name hides the recursive Reply of the namespace; outside code has to
    // write Payload::Reply to mean this one.
    struct Reply {
        Comment comment;
        std::vector<std::string> mentions;
        bool operator==(const Reply&) const = default;
    };
    struct Nothing {
        bool operator==(const Nothing&) const = default;
    };

    static Payload recipe(std::int64_t id) { return Payload(Recipe{id}); }
    static Payload reply(Comment comment, std::vector<std::string> mentions) {
        return Payload(Reply{std::move(comment), std::move(mentions)});
    }
    static Payload nothing() { return Payload(Nothing{}); }

    // Tests and reads in one step: on recipe(7), as<Recipe>() points to an id of 7 while
    // as<Nothing>() is null. The pointer leads into this object, so it must not outlive it or be
    // kept across an assignment to it.
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }
    // The variant compares which case is held before the contents, so recipe(1) never equals
    // nothing().
    bool operator==(const Payload&) const = default;

    void encode(Foundation::Encoder& encoder) const;
    static Payload decode(Foundation::Decoder& decoder);

private:
    // Private, so outside code builds a Payload through the named factories above or through
    // decode.
    explicit Payload(std::variant<Recipe, Reply, Nothing> value) : value_(std::move(value)) {}
    std::variant<Recipe, Reply, Nothing> value_;
};

// Encodes as one text, never decoded (like a share method).
struct ShareTarget {
    std::string value;
    void encode(Foundation::Encoder& encoder) const;
};

// Decodes from one text among known ones (like a push kind), never encoded.
struct PushKind {
    std::string rawValue;
    static PushKind decode(Foundation::Decoder& decoder);
};

// A pair coded as a two-element list [number, text].
struct Pair {
    std::int64_t number = 0;
    // A list has no keys, so position alone tells the two values apart: encode and decode must
    // agree on number first, text second.
    std::optional<std::string> text;
    bool operator==(const Pair&) const = default;
    void encode(Foundation::Encoder& encoder) const;
    static Pair decode(Foundation::Decoder& decoder);
};

struct Feed {
    std::vector<Payload> items;
    std::vector<Pair> pairs;
    std::optional<std::string> nextCursor;
    bool operator==(const Feed&) const = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("items", &Feed::items),
                                                              Foundation::key("pairs", &Feed::pairs),
                                                              Foundation::key("next_cursor", &Feed::nextCursor));
};

} // namespace CodingFixtures

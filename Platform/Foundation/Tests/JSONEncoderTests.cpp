/*
 * Checks the JSON encoder from three sides: the exact text written for a value, the error and
 * coding path when a value has no JSON form, and whether the decoder turns the text back into an
 * equal value. The helpers run a fresh encoder per call, so no case depends on an earlier one. One
 * helper hands back the text, the other catches the thrown error and hands it back as a value,
 * which lets both tables compare plain data. A third helper builds reply chains of a chosen depth,
 * used for the nesting limit and again for the round trip at that limit.
 */
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "Platform/Foundation/Tests/CodingFixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

using namespace CodingFixtures;
using Foundation::Data;
using Foundation::EncodingError;

template <class T>
std::string json(const T& value) {
    // The view points into the temporary encoded result, which dies at the end of this statement,
    // so the text is copied into a string here.
    return std::string(Foundation::JSONEncoder().encode(value).stringView());
}

// Turns an expected throw into a return value. Exceptions of another type are not caught and fail
// the calling test.
template <class T>
EncodingError encodingError(const T& value) {
    try {
        (void)Foundation::JSONEncoder().encode(value);
    } catch (const EncodingError& error) {
        return error;
    }
    // Reached when encode returned normally. The failure is recorded without stopping the test, so
    // a placeholder error with an empty path still has to be returned.
    ADD_FAILURE() << "encoding succeeded";
    return EncodingError({}, "none");
}

// The second field, rootCommentID, is absent. The expected texts that use this value therefore go
// straight from commentID to commentableId.
const Comment comment{12, std::nullopt, 7, "c1", true, CommentLabel::cooksnap};

TEST(JSONEncoderTests, WritesCompactJSONInKeyOrder) {
    // The actual text is computed while the table is built, so a throw from one row ends the test
    // before the first comparison.
    struct Case {
        const char* name;
        std::string actual;
        const char* expected;
    };
    // An absent record field is left out, but an absent list element becomes null so that later
    // elements keep their positions. The bytes 00 01 FF regroup into the six-bit values 0, 0, 7
    // and 63, giving AAH/, whose slash stays unescaped. The float 0.1f must come out as 0.1, not
    // as the longer digits of its widened double. The text with an embedded NUL is given its
    // length, 3, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"no overrides", json(AnalyticsOverrides{}), "{}"},
        {"one override", json(AnalyticsOverrides{std::nullopt, true}), R"({"is2d7sUser":true})"},
        {"both overrides", json(AnalyticsOverrides{true, false}), R"({"isPsReadyUser":true,"is2d7sUser":false})"},
        {"fieldless", json(Fieldless{}), "{}"},
        {"absent optional left out", json(comment),
         R"({"commentID":12,"commentableId":7,"cursor":"c1","isReply":true,"commentLabel":"cooksnap"})"},
        {"nested", json(CommentFailed{Comment{1, 2, 3, "", false, CommentLabel::unknown}, true}),
         R"({"commentNotification":{"commentID":1,"rootCommentID":2,"commentableId":3,"cursor":"","isReply":false,)"
         R"("commentLabel":"unknown"},"shouldShowInForeground":true})"},
        {"top-level number", json(42), "42"},
        {"top-level absent", json(std::optional<int>()), "null"},
        {"top-level text", json(std::string("text")), R"("text")"},
        {"absent in a list", json(std::vector<std::optional<std::string>>{"a", std::nullopt}), R"(["a",null])"},
        {"map", json(std::map<std::string, int>{{"b", 2}, {"a", 1}}), R"({"a":1,"b":2})"},
        {"data as base64", json(Data(std::vector<std::uint8_t>{0x00, 0x01, 0xFF})), R"("AAH/")"},
        {"empty data", json(Data()), R"("")"},
        {"date as seconds", json(Foundation::Date{0}), "0.0"},
        {"date with fraction", json(Foundation::Date{-12.25}), "-12.25"},
        {"double", json(0.1), "0.1"},
        {"float", json(0.1f), "0.1"},
        {"negative zero", json(-0.0), "-0.0"},
        {"large double", json(1e100), "1e100"},
        {"smallest Int64", json(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {"largest UInt64", json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {"Int8", json(std::int8_t{-128}), "-128"},
        {"escapes", json(std::string("a\"b\\c\n\x01/\xC3\xA9")), R"("a\"b\\c\n\u0001/)" "\xC3\xA9\""},
        {"embedded NUL", json(std::string("a\0b", 3)), R"("a\u0000b")"},
        {"text raw value", json(CommentLabel(CommentLabel::feedback)), R"("feedback")"},
        {"integer raw value", json(Environment(Environment::production)), "3"},
        {"URL", json(*Foundation::URL::fromString("https://example.com/a?b=c")), R"("https://example.com/a?b=c")"},
        {"hand-written keyed", json(Payload::recipe(5)), R"({"type":"recipe","id":5})"},
        {"hand-written nested", json(Payload::reply(comment, {"ann"})),
         R"({"type":"reply","comment":{"commentID":12,"commentableId":7,"cursor":"c1","isReply":true,)"
         R"("commentLabel":"cooksnap"},"mentions":["ann"]})"},
        {"hand-written single value", json(ShareTarget{"whatsapp"}), R"("whatsapp")"},
        {"hand-written list", json(std::vector<Pair>{{1, std::nullopt}, {2, "b"}}), R"([[1,null],[2,"b"]])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(JSONEncoderTests, RefusesWhatJSONCannotHoldNamingThePath) {
    struct Case {
        const char* name;
        // A callable delays the encoding until the row runs, so a missing error is reported under
        // that row's name.
        std::function<EncodingError()> error;
        const char* path;
        const char* message;
    };
    // Each record below has one bad field and defaults elsewhere, so the path in the error can
    // name just that field.
    Primitives nan;
    nan.real = std::nan("");
    Primitives infinite;
    infinite.single = std::numeric_limits<float>::infinity();
    Primitives badText;
    // C3 opens a two-byte UTF-8 sequence, and the text ends before its second byte.
    badText.text = "ok\xC3";
    Primitives badDate;
    badDate.date = Foundation::Date{-std::numeric_limits<double>::infinity()};
    Containers badKey;
    // FF cannot occur in UTF-8. The expected path repeats the raw byte, as the key itself is part
    // of the path.
    badKey.counts = {{"\xFF", 1}};
    Feed feed;
    // E2 82 is a three-byte sequence cut short. It sits in the cursor of the second item, hence
    // items[1].comment.cursor, which shows that the path continues through a hand-written
    // encoding.
    feed.items = {Payload::recipe(1), Payload::reply(Comment{1, std::nullopt, 1, "\xE2\x82", false,
                                                             CommentLabel::unknown},
                                                     {})};
    const Case cases[] = {
        {"nan", [&] { return encodingError(nan); }, "real", "Unable to encode Double.nan directly in JSON."},
        {"infinity", [&] { return encodingError(infinite); }, "single",
         "Unable to encode Float.infinity directly in JSON."},
        {"text not UTF-8", [&] { return encodingError(badText); }, "text", "Text is not valid UTF-8."},
        {"date", [&] { return encodingError(badDate); }, "date", "Unable to encode Date.-infinity directly in JSON."},
        {"map key not UTF-8", [&] { return encodingError(badKey); }, "counts.\xFF", "Text is not valid UTF-8."},
        {"inside a hand-written form", [&] { return encodingError(feed); }, "items[1].comment.cursor",
         "Text is not valid UTF-8."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EncodingError error = c.error();
        EXPECT_EQ(error.codingPathDescription(), c.path);
        EXPECT_EQ(error.message(), c.message);
    }
    // The localized text is the general sentence for failed writing; the specific message is
    // available through message() alone.
    EXPECT_EQ(Foundation::localizedDescription(encodingError(nan)),
              "The data couldn\u2019t be written because it isn\u2019t in the correct format.");
}

// Builds from the inside out: thread(3) is reply 3 holding reply 2 holding reply 1. A depth below
// 1 still gives one reply.
Reply thread(int depth) {
    Reply reply{1, {}};
    for (int i = 1; i < depth; ++i) reply = Reply{i + 1, {reply}};
    return reply;
}

// 32 replies make 32 × 2 = 64 nested containers, which is accepted, while 33 make 66 and are
// refused.
TEST(JSONEncoderTests, RefusesNestingDeeperThanSixtyFourLevels) {
    // A reply is two containers: the record and its list.
    EXPECT_NO_THROW(json(thread(32)));
    EncodingError error = encodingError(thread(33));
    EXPECT_NE(error.message().find("deeper than 64"), std::string::npos) << error.message();
}

// Fills the fields with values at the edge of their type or awkward to write, so that a lost
// digit, sign or byte shows up as inequality. NaN is avoided, since it would not equal itself.
Primitives extremes() {
    Primitives value;
    value.flag = true;
    value.int8 = std::numeric_limits<std::int8_t>::min();
    value.uint8 = std::numeric_limits<std::uint8_t>::max();
    value.int16 = std::numeric_limits<std::int16_t>::min();
    value.uint16 = std::numeric_limits<std::uint16_t>::max();
    value.int32 = std::numeric_limits<std::int32_t>::min();
    value.uint32 = std::numeric_limits<std::uint32_t>::max();
    value.int64 = std::numeric_limits<std::int64_t>::min();
    value.uint64 = std::numeric_limits<std::uint64_t>::max();
    value.single = 0.1f;
    // The smallest positive double; rounding it on the way would give zero.
    value.real = 5e-324;
    // The length covers 8 characters of quoted text, a tab, a NUL and a 4-byte character, 14 in
    // all. Without it the text would stop at the NUL.
    value.text = std::string("\"quoted\"\t\0\xF0\x9F\x8D\xB2", 14);
    // Four bytes do not divide into groups of three, so this base64 form needs padding, unlike the
    // three-byte case in the text table.
    value.data = Data(std::vector<std::uint8_t>{0x00, 0x01, 0xFF, 0x7F});
    value.date = Foundation::Date{733'000'000.123456};
    value.link = Foundation::URL::fromString("https://example.com/r/1?x=%20");
    value.environment = Environment::production;
    return value;
}

TEST(JSONEncoderTests, WhatItWritesReadsBackUnchanged) {
    Primitives primitives = extremes();
    EXPECT_EQ(Foundation::JSONDecoder().decode<Primitives>(Foundation::JSONEncoder().encode(primitives)), primitives);

    // Repeats the round trip from the other end of the ranges: the largest Int64 and double, and
    // the smallest positive float.
    Primitives largest = extremes();
    largest.int64 = std::numeric_limits<std::int64_t>::max();
    largest.real = std::numeric_limits<double>::max();
    largest.single = std::numeric_limits<float>::denorm_min();
    EXPECT_EQ(Foundation::JSONDecoder().decode<Primitives>(Foundation::JSONEncoder().encode(largest)), largest);

    // Includes an absent list element and an empty inner list, both of which must keep their
    // place.
    Containers containers{{1, 2}, {"a", std::nullopt}, {{"k", -1}}, {{true, false}, {}},
                          std::vector<Comment>{comment}, {CommentLabel::feedback}};
    EXPECT_EQ(Foundation::JSONDecoder().decode<Containers>(Foundation::JSONEncoder().encode(containers)), containers);

    Feed feed{{Payload::nothing(), Payload::recipe(-1), Payload::reply(comment, {"x", "y"})},
              {{1, "one"}, {2, std::nullopt}},
              "next"};
    EXPECT_EQ(Foundation::JSONDecoder().decode<Feed>(Foundation::JSONEncoder().encode(feed)), feed);
    // The decoder has to accept the deepest chain the encoder will write.
    EXPECT_EQ(Foundation::JSONDecoder().decode<Reply>(Foundation::JSONEncoder().encode(thread(32))), thread(32));
}

} // namespace

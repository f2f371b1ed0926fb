/*
 * Checks what JSONDecoder accepts, what it refuses and which error it reports, using the records
 * in CodingFixtures and a few local types. Most tests go through two helpers: decode returns the
 * value, and decodingError returns the error that was thrown. Errors are compared by kind and by
 * coding path, the trail of keys and list indices down to the bad value. Types take part either by
 * listing codingKeys or by supplying a decode function that reads containers itself, and both
 * forms are tested, also nested in one another.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"

#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "Platform/Foundation/Tests/CodingFixtures.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace CodingFixtures;
using Foundation::Data;
using Foundation::DecodingError;
using Kind = DecodingError::Kind;

template <class T>
T decode(std::string_view json) {
    // Builds a new decoder for each call, so no decoder object is shared between checks.
    return Foundation::JSONDecoder().decode<T>(Data::fromString(json));
}

// The error a decode throws, or a failure when it succeeds.
template <class T>
DecodingError decodingError(std::string_view json) {
    // Only DecodingError is caught. Another exception type passes through and fails the calling
    // test.
    try {
        (void)decode<T>(json);
    } catch (const DecodingError& error) {
        return error;
    }
    // Records the failure without leaving the function, which still has to return an error.
    // Callers therefore go on with the placeholder below.
    ADD_FAILURE() << "decoding succeeded: " << json;
    return DecodingError::dataCorrupted({}, "none");
}

// Leaves out rootCommentID, so the expected Comment values have nullopt as their second member.
constexpr std::string_view commentJSON =
    R"({"commentID":12,"commentableId":7,"cursor":"c1","isReply":true,"commentLabel":"cooksnap"})";

TEST(JSONDecoderTests, DecodesNestedKeyedValues) {
    auto failed = decode<CommentFailed>(R"({"shouldShowInForeground":false,"commentNotification":)" +
                                        std::string(commentJSON) + "}");
    Comment expected{12, std::nullopt, 7, "c1", true, CommentLabel::cooksnap};
    EXPECT_EQ(failed.commentNotification, expected);
    EXPECT_FALSE(failed.shouldShowInForeground);
}

// Separates the four kinds of error. An absent key is keyNotFound, a null where a value is
// required is valueNotFound, and another JSON kind is typeMismatch. A value of the right kind that
// the target cannot hold, such as 1.5 for an integer or an unknown raw value, is dataCorrupted, as
// is text that does not parse.
TEST(JSONDecoderTests, StrictDecodingNamesTheKeyPath) {
    struct Case {
        const char* name;
        std::string json;
        Kind kind;
        const char* path;
    };
    // Wraps the fields in the outer record, so that the expected paths start with
    // commentNotification.
    auto comment = [](std::string_view fields) {
        return R"({"shouldShowInForeground":true,"commentNotification":{)" + std::string(fields) + "}}";
    };
    // Complete except for cursor. Rows append their own cursor, or leave it out to get the
    // missing-key error.
    const std::string base = R"("commentID":12,"commentableId":7,"isReply":false,"commentLabel":"feedback")";
    // An empty path means the error belongs to the document as a whole. "Cooksnap" fails because
    // raw values are matched with regard to case.
    const Case cases[] = {
        {"missing required key", comment(base), Kind::keyNotFound, "commentNotification.cursor"},
        {"missing outer key", R"({"commentNotification":{)" + base + R"(,"cursor":""}})", Kind::keyNotFound,
         "shouldShowInForeground"},
        {"null for required text", comment(base + R"(,"cursor":null)"), Kind::valueNotFound,
         "commentNotification.cursor"},
        {"boolean for text", comment(base + R"(,"cursor":true)"), Kind::typeMismatch, "commentNotification.cursor"},
        {"text for number", comment(R"("commentID":"12","commentableId":7,"cursor":"","isReply":false,)"
                                    R"("commentLabel":"feedback")"),
         Kind::typeMismatch, "commentNotification.commentID"},
        {"number for boolean", comment(R"("commentID":12,"commentableId":7,"cursor":"","isReply":1,)"
                                       R"("commentLabel":"feedback")"),
         Kind::typeMismatch, "commentNotification.isReply"},
        {"text for boolean", R"({"shouldShowInForeground":"true","commentNotification":{)" + base +
                                 R"(,"cursor":""}})",
         Kind::typeMismatch, "shouldShowInForeground"},
        {"unknown raw value", comment(R"("commentID":12,"commentableId":7,"cursor":"","isReply":false,)"
                                      R"("commentLabel":"Cooksnap")"),
         Kind::dataCorrupted, "commentNotification.commentLabel"},
        {"fraction for integer", comment(R"("commentID":1.5,"commentableId":7,"cursor":"","isReply":false,)"
                                         R"("commentLabel":"feedback")"),
         Kind::dataCorrupted, "commentNotification.commentID"},
        {"wrong kind for optional", comment(base + R"(,"cursor":"","rootCommentID":"3")"), Kind::typeMismatch,
         "commentNotification.rootCommentID"},
        {"list for keyed value", "[]", Kind::typeMismatch, ""},
        {"null for keyed value", "null", Kind::valueNotFound, ""},
        {"not JSON", "{\"shouldShowInForeground\":", Kind::dataCorrupted, ""},
        {"empty input", "", Kind::dataCorrupted, ""},
        {"trailing garbage", comment(base + R"(,"cursor":"")") + "x", Kind::dataCorrupted, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodingError error = decodingError<CommentFailed>(c.json);
        EXPECT_EQ(error.kind(), c.kind) << error.debugDescription();
        EXPECT_EQ(error.codingPathDescription(), c.path) << error.debugDescription();
    }
}

TEST(JSONDecoderTests, ErrorsDescribeThemselvesForDevelopersAndPeople) {
    // commentID is given and rootCommentID is optional, so commentableId is the key reported as
    // missing.
    DecodingError missing = decodingError<Comment>(R"({"commentID":1})");
    EXPECT_EQ(missing.debugDescription(),
              "DecodingError.keyNotFound at commentableId: No value associated with key \"commentableId\".");
    EXPECT_EQ(Foundation::localizedDescription(missing), "The data couldn\u2019t be read because it is missing.");

    // The document also lacks required keys, yet the wrong kind of commentID is what gets
    // reported.
    DecodingError mismatch = decodingError<Comment>(R"({"commentID":"1"})");
    EXPECT_EQ(mismatch.message(), "Expected to decode Int64 but found a string instead.");
    EXPECT_EQ(mismatch.expectedType(), "Int64");
    EXPECT_EQ(Foundation::localizedDescription(mismatch),
              "The data couldn\u2019t be read because it isn\u2019t in the correct format.");

    // List positions count from zero. The text "3" is the third element, so its path step has
    // intValue 2 and stringValue "Index 2", and prints as [2].
    DecodingError list = decodingError<Containers>(R"({"numbers":[1,2,"3"]})");
    EXPECT_EQ(list.codingPathDescription(), "numbers[2]");
    ASSERT_EQ(list.codingPath().size(), 2u);
    EXPECT_EQ(list.codingPath()[1].intValue, 2u);
    EXPECT_EQ(list.codingPath()[1].stringValue, "Index 2");
}

TEST(JSONDecoderTests, OptionalsAreAbsentWhenMissingOrNullAndExtraKeysAreIgnored) {
    struct Case {
        const char* json;
        AnalyticsOverrides expected;
    };
    // The last row gives the keys in the opposite order to the members and adds an unknown key
    // with nested content, which has to be skipped whole.
    const Case cases[] = {
        {"{}", {}},
        {R"({"isPsReadyUser":null,"is2d7sUser":null})", {}},
        {R"({"is2d7sUser":true})", {std::nullopt, true}},
        {R"({"is2d7sUser":false,"isPsReadyUser":true,"other":{"deep":[1,2,{"x":null}]}})", {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(decode<AnalyticsOverrides>(c.json), c.expected);
    }
    // Optional covers a missing key or null only. A value of the wrong kind is still an error.
    EXPECT_EQ(decodingError<AnalyticsOverrides>(R"({"isPsReadyUser":"yes"})").kind(), Kind::typeMismatch);
}

struct Note {
    std::string text;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("text", &Note::text));
};

// Texts inside and beyond the string's inline buffer, and a key given twice: the later value
// lands in a string that already holds the earlier one, longer or shorter.
TEST(JSONDecoderTests, TextsOfEveryLengthDecodeWhole) {
    // Lengths 15 and 16 lie on either side of the inline capacity in libstdc++, and 100 is well
    // beyond it.
    const std::string lengths[] = {"", std::string(15, 'a'), std::string(16, 'b'), std::string(100, 'c')};
    std::string list = "[";
    // The opening bracket alone has size 1, so the first text gets no comma before it.
    for (const std::string& text : lengths) list += (list.size() > 1 ? ",\"" : "\"") + text + "\"";
    list += "]";
    EXPECT_EQ(decode<std::vector<std::string>>(list), std::vector<std::string>(std::begin(lengths), std::end(lengths)));
    EXPECT_EQ(decode<std::optional<std::string>>("\"" + lengths[3] + "\""), lengths[3]);

    // The lengths go from 100 to 16, 15 to 100, 100 to 0 and 16 to 100. If the earlier text were
    // not fully replaced, its tail would remain after a shorter one.
    const std::pair<std::string, std::string> twice[] = {
        {lengths[3], lengths[2]}, {lengths[1], lengths[3]}, {lengths[3], lengths[0]}, {lengths[2], lengths[3]}};
    for (const auto& [first, second] : twice) {
        SCOPED_TRACE(std::to_string(first.size()) + " then " + std::to_string(second.size()));
        EXPECT_EQ(decode<Note>(R"({"text":")" + first + R"(","text":")" + second + R"("})").text, second);
    }
}

// A value with private members that only the decoder may build.
class Sealed {
    // The friendship opens the private constructor to CodingAccess. The member pointers in
    // codingKeys are formed inside the class, where the private members can be named.
    friend struct Foundation::CodingAccess;
    Sealed() = default;
    std::int64_t id_ = 0;
    std::optional<bool> flag_ = true;  // a default is no value: a missing key still decodes absent

public:
    std::int64_t id() const { return id_; }
    std::optional<bool> flag() const { return flag_; }

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &Sealed::id_), Foundation::key("flag", &Sealed::flag_));
};

TEST(JSONDecoderTests, PrivateMembersAndConstructorsAreReachedThroughCodingAccess) {
    Sealed sealed = decode<Sealed>(R"({"id":4})");
    EXPECT_EQ(sealed.id(), 4);
    // The missing key has to clear the member's initial value of true. Leaving the member
    // untouched would fail here.
    EXPECT_EQ(sealed.flag(), std::nullopt);
    std::vector<Sealed> list = decode<std::vector<Sealed>>(R"([{"id":1,"flag":false},{"id":2}])");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].flag(), false);
    EXPECT_EQ(list[1].id(), 2);
}

TEST(JSONDecoderTests, SkipsAByteOrderMark) {
    EXPECT_EQ(decode<AnalyticsOverrides>("\xEF\xBB\xBF{\"is2d7sUser\":true}"),
              (AnalyticsOverrides{std::nullopt, true}));
    // Once the mark is skipped nothing remains, and an empty document is an error.
    EXPECT_EQ(decodingError<AnalyticsOverrides>("\xEF\xBB\xBF").kind(), Kind::dataCorrupted);
}

// With no keys to look up, the kind of the JSON value does not matter, so even a list, a number or
// null is accepted.
TEST(JSONDecoderTests, AFieldlessValueDecodesFromAnything) {
    for (const char* json : {"{}", R"({"unrelated":1})", "[]", "3", "null"}) {
        SCOPED_TRACE(json);
        EXPECT_NO_THROW(decode<Fieldless>(json));
    }
}

// An integer target accepts a number by its value and not by its spelling: 1e2 becomes 100 and
// -0.0 becomes 0. A number that is not whole or lies outside the type's range is refused, never
// rounded or wrapped.
TEST(JSONDecoderTests, IntegersDecodeExactlyOrNotAtAll) {
    using Limits64 = std::numeric_limits<std::int64_t>;
    EXPECT_EQ(decode<std::int64_t>("-9223372036854775808"), Limits64::min());
    EXPECT_EQ(decode<std::int64_t>("9223372036854775807"), Limits64::max());
    EXPECT_EQ(decode<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(decode<std::int8_t>("-128"), -128);
    EXPECT_EQ(decode<std::uint8_t>("255"), 255);
    EXPECT_EQ(decode<std::int32_t>("1e2"), 100);
    EXPECT_EQ(decode<std::int64_t>("-0.0"), 0);
    EXPECT_DOUBLE_EQ(decode<double>("18446744073709551615"), 18446744073709551615.0);
    EXPECT_FLOAT_EQ(decode<float>("0.1"), 0.1f);

    // Field names of Primitives and a number its type cannot hold.
    const char* doNotFit[][2] = {
        {"int8", "-129"}, {"int8", "128"},   {"uint8", "256"},     {"uint8", "-1"},  {"int64", "9223372036854775808"},
        {"uint64", "-1"}, {"uint16", "1e9"}, {"int32", "2147483648"}, {"int16", "0.5"}, {"single", "1e39"},
    };
    // Each document holds a single field, for example {"int8":-129}. Required ones such as date
    // are missing as well, so the check also relies on the bad value being reported ahead of an
    // absent key.
    for (auto& [type, json] : doNotFit) {
        SCOPED_TRACE(std::string(type) + " " + json);
        std::string document = std::string(R"({")") + type + R"(":)" + json + "}";
        DecodingError error = decodingError<Primitives>(document);
        EXPECT_EQ(error.kind(), Kind::dataCorrupted);
        EXPECT_EQ(error.codingPathDescription(), type);
    }
    // Beyond 64 bits the number is not JSON we can read.
    EXPECT_EQ(decodingError<std::uint64_t>("18446744073709551616").kind(), Kind::dataCorrupted);
}

TEST(JSONDecoderTests, DecodesListsMapsAndRawValues) {
    // The key maybe_texts fills the member maybeTexts, so the JSON name and the C++ name may
    // differ. The comments key is left out to test an absent optional list.
    auto value = decode<Containers>(R"({"numbers":[1,-2,3],"maybe_texts":["a",null,""],)"
                                    R"("counts":{"b":2,"a":1},"grid":[[true],[],[false,true]],)"
                                    R"("labels":["unknown","feedback"]})");
    EXPECT_EQ(value.numbers, (std::vector<std::int64_t>{1, -2, 3}));
    // A null inside a list keeps its place as an empty optional, distinct from the empty text
    // after it.
    EXPECT_EQ(value.maybeTexts, (std::vector<std::optional<std::string>>{"a", std::nullopt, ""}));
    EXPECT_EQ(value.counts, (std::map<std::string, std::int64_t>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(value.grid, (std::vector<std::vector<bool>>{{true}, {}, {false, true}}));
    EXPECT_EQ(value.comments, std::nullopt);
    EXPECT_EQ(value.labels, (std::vector<CommentLabel>{CommentLabel::unknown, CommentLabel::feedback}));

    // This enumeration is read from its integer raw value. 3 names a case, while 2 is a valid
    // integer that names none and is therefore corrupted data, not a type mismatch.
    EXPECT_EQ(decode<Environment>("3"), Environment::production);
    DecodingError error = decodingError<Environment>("2");
    EXPECT_EQ(error.kind(), Kind::dataCorrupted);
    EXPECT_NE(error.message().find("invalid raw value 2"), std::string::npos) << error.message();

    // A bad value in a map is located by its map key, just as a record's field would be.
    EXPECT_EQ(decodingError<Containers>(R"({"numbers":[],"maybe_texts":[],"counts":{"a":"1"},"grid":[],)"
                                        R"("labels":[]})")
                  .codingPathDescription(),
              "counts.a");
}

TEST(JSONDecoderTests, DataDatesAndURLsUseTheDefaultStrategies) {
    auto value = decode<Primitives>(
        R"({"flag":true,"int8":1,"uint8":2,"int16":3,"uint16":4,"int32":5,"uint32":6,"int64":7,"uint64":8,)"
        R"("single":1.5,"real":-0.25,"text":"\u00e9\n","data":"AAH/","date":12.5,)"
        R"("link":"https://example.com/a?b=c","environment":0})");
    // The JSON escape for é arrives as its two UTF-8 bytes, and the escaped line break as a real
    // one.
    EXPECT_EQ(value.text, "\xC3\xA9\n");
    // The data text is base64: "AAH/" stands for the 6-bit groups 0, 0, 7 and 63, which join into
    // the bytes 00, 01 and FF.
    EXPECT_EQ(value.data, Data(std::vector<std::uint8_t>{0x00, 0x01, 0xFF}));
    // A date is a plain number of seconds from the reference date, fractions included.
    EXPECT_EQ(value.date.timeIntervalSinceReferenceDate, 12.5);
    ASSERT_TRUE(value.link);
    EXPECT_EQ(value.link->absoluteString(), "https://example.com/a?b=c");

    struct Case {
        const char* field;
        const char* json;
    };
    // Both values are texts, as their fields expect, so the failure comes from the contents and is
    // reported as dataCorrupted.
    const Case corrupted[] = {{"data", R"("not base64!")"}, {"link", R"("has a space")"}};
    for (const Case& c : corrupted) {
        SCOPED_TRACE(c.field);
        DecodingError error = decodingError<Primitives>(std::string(R"({")") + c.field + R"(":)" + c.json + "}");
        EXPECT_EQ(error.kind(), Kind::dataCorrupted);
        EXPECT_EQ(error.codingPathDescription(), c.field);
    }
    // The default strategy expects a number, so a date written as text already has the wrong JSON
    // kind.
    EXPECT_EQ(decodingError<Foundation::Date>(R"("2001-01-01T00:00:00Z")").kind(), Kind::typeMismatch);
}

// Opens all levels and then closes them, leaving the innermost list empty. Depth 2 gives
// {"id":1,"replies":[{"id":1,"replies":[]}]}.
std::string nestedReplies(int depth) {
    std::string json;
    for (int i = 0; i < depth; ++i) json += R"({"id":1,"replies":[)";
    for (int i = 0; i < depth; ++i) json += "]}";
    return json;
}

// A reply without children has depth 1. Otherwise the deepest child decides, plus one for the
// reply itself.
int depthOf(const Reply& reply) {
    int depth = 1;
    for (const Reply& child : reply.replies) depth = std::max(depth, 1 + depthOf(child));
    return depth;
}

// Tests both sides of the limit: 32 replies make 64 containers and pass, while 33 make 66 and are
// refused.
TEST(JSONDecoderTests, RefusesNestingDeeperThanSixtyFourLevels) {
    // Each reply is two containers: the record and its list.
    EXPECT_EQ(depthOf(decode<Reply>(nestedReplies(32))), 32);
    DecodingError tooDeep = decodingError<Reply>(nestedReplies(33));
    EXPECT_EQ(tooDeep.kind(), Kind::dataCorrupted);

    std::string lists64(64, '[');
    lists64 += std::string(64, ']');
    EXPECT_NO_THROW(decode<std::vector<std::vector<std::vector<bool>>>>("[[[]]]"));
    // Far deeper input is refused before anything recurses.
    EXPECT_EQ(decodingError<Reply>(nestedReplies(5000)).kind(), Kind::dataCorrupted);
    // The depth limit applies even to a type that reads no fields, since the text still has to be
    // parsed.
    EXPECT_EQ(decodingError<Fieldless>(std::string(100000, '[')).kind(), Kind::dataCorrupted);
}

TEST(JSONDecoderTests, HandWrittenFormsReadThroughTheDecoder) {
    // Mixes hand-written forms with key-listed records: the comment inside a reply payload is
    // decoded through its own keys. A pair is read by position, and its second element may be
    // null, as in [2,null], or simply absent, as in [3].
    auto feed = decode<Feed>(
        R"({"items":[{"type":"recipe","id":5},{"type":"nothing"},)"
        R"({"type":"reply","mentions":["ann","bo"],"comment":)" +
        std::string(commentJSON) + R"(}],"pairs":[[1,"a"],[2,null],[3]]})");
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(feed.items.size(), 3u);
    EXPECT_EQ(feed.items[0], Payload::recipe(5));
    EXPECT_EQ(feed.items[1], Payload::nothing());
    EXPECT_EQ(feed.items[2],
              Payload::reply(Comment{12, std::nullopt, 7, "c1", true, CommentLabel::cooksnap}, {"ann", "bo"}));
    EXPECT_EQ(feed.pairs, (std::vector<Pair>{{1, "a"}, {2, std::nullopt}, {3, std::nullopt}}));

    // Shows a form that is a bare text, with neither keys nor a list around it.
    EXPECT_EQ(decode<PushKind>(R"("chime/counts_update")").rawValue, "chime/counts_update");

    struct Case {
        const char* name;
        std::string json;
        Kind kind;
        const char* path;
    };
    // Paths must run unbroken through hand-written forms, joining keys with dots and list
    // positions in brackets. Reading past the end of a list gives valueNotFound at the position
    // asked for, here pairs[0][0], whereas an absent key gives keyNotFound.
    const Case cases[] = {
        {"unknown payload type", R"({"items":[{"type":"recipe","id":1},{"type":"video"}]})", Kind::dataCorrupted,
         "items[1].type"},
        {"missing payload key", R"({"items":[{"type":"recipe"}]})", Kind::keyNotFound, "items[0].id"},
        {"record inside a hand-written form", R"({"items":[{"type":"reply","mentions":[],"comment":{}}]})",
         Kind::keyNotFound, "items[0].comment.commentID"},
        {"list element of a nested list", R"({"items":[{"type":"reply","mentions":["a",2]}]})",
         Kind::typeMismatch, "items[0].mentions[1]"},
        {"keyed form given a list", R"({"items":[[]]})", Kind::typeMismatch, "items[0]"},
        {"list form given a number", R"({"items":[],"pairs":[4]})", Kind::typeMismatch, "pairs[0]"},
        {"list too short", R"({"items":[],"pairs":[[]]})", Kind::valueNotFound, "pairs[0][0]"},
        {"list element of wrong kind", R"({"items":[],"pairs":[[1,true]]})", Kind::typeMismatch, "pairs[0][1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodingError error = decodingError<Feed>(c.json);
        EXPECT_EQ(error.kind(), c.kind) << error.debugDescription();
        EXPECT_EQ(error.codingPathDescription(), c.path) << error.debugDescription();
    }
    // Not every text is accepted: this one is refused as corrupted data. The text is the whole
    // document, so the path is empty.
    DecodingError unknownKind = decodingError<PushKind>(R"("Comment")");
    EXPECT_EQ(unknownKind.kind(), Kind::dataCorrupted);
    EXPECT_EQ(unknownKind.codingPathDescription(), "");
}

// A hand-written form that walks the keyed container's other readers.
struct Inspector {
    std::vector<std::string> keys;
    bool hasA = false;
    bool aIsNil = false;
    std::optional<std::int64_t> b;
    std::int64_t nested = 0;

    // The order of the calls decides which error surfaces first, and the test's expected paths
    // depend on it.
    static Inspector decode(Foundation::Decoder& decoder) {
        Inspector inspector;
        auto container = decoder.container();
        inspector.keys = container.allKeys();
        inspector.hasA = container.contains("a");
        // Unlike contains, which just answers false, decodeNil throws keyNotFound when the key is
        // absent.
        inspector.aIsNil = container.decodeNil("a");
        inspector.b = container.decodeIfPresent<std::int64_t>("b");
        // The nested container carries on the outer path, so a missing x is reported as n.x. A
        // list in place of the object fails at n itself.
        inspector.nested = container.nestedContainer("n").decode<std::int64_t>("x");
        return inspector;
    }
};

TEST(JSONDecoderTests, KeyedContainersAnswerAboutTheirKeys) {
    Inspector inspector = decode<Inspector>(R"({"z":0,"a":null,"n":{"x":9}})");
    // Keys come back in document order, not sorted.
    EXPECT_EQ(inspector.keys, (std::vector<std::string>{"z", "a", "n"}));
    EXPECT_TRUE(inspector.hasA);
    EXPECT_TRUE(inspector.aIsNil);
    EXPECT_EQ(inspector.b, std::nullopt);
    EXPECT_EQ(inspector.nested, 9);

    // Without "a", contains passes quietly and the following decodeNil raises the error.
    DecodingError error = decodingError<Inspector>(R"({"z":0,"n":{"x":9}})");
    EXPECT_EQ(error.kind(), Kind::keyNotFound);
    EXPECT_EQ(error.codingPathDescription(), "a");
    EXPECT_EQ(decodingError<Inspector>(R"({"a":1,"b":2,"n":{"y":9}})").codingPathDescription(), "n.x");
    EXPECT_EQ(decodingError<Inspector>(R"({"a":1,"b":2,"n":[]})").codingPathDescription(), "n");
}

// Decoding inside a decode (a JSON text held in a JSON text) keeps the outer document intact.
struct Envelope {
    CommentFailed inner;
    std::string after;
    static Envelope decode(Foundation::Decoder& decoder) {
        auto container = decoder.container();
        Envelope envelope;
        // Runs a complete second decode while the outer container is still in use. A parser or
        // buffer shared by the two would be overwritten at this point.
        envelope.inner = Foundation::JSONDecoder().decode<CommentFailed>(
            Data::fromString(container.decode<std::string>("json")));
        // Read only after the inner decode, so that it fails if the outer document was disturbed.
        envelope.after = container.decode<std::string>("after");
        return envelope;
    }
};

TEST(JSONDecoderTests, NestedDecodesDoNotDisturbEachOther) {
    CommentFailed inner{Comment{1, 2, 3, "x", false, CommentLabel::feedback}, true};
    // Copies the text out within the same statement, while the encoder's temporary result is still
    // alive for the view to point into.
    std::string innerJSON(Foundation::JSONEncoder().encode(inner).stringView());
    std::string escaped;
    // Turns the inner document into the contents of a JSON text. Escaping the quotes is enough, as
    // the inner values hold no backslashes or control characters.
    for (char c : innerJSON) {
        if (c == '"') escaped += '\\';
        escaped += c;
    }
    Envelope envelope = decode<Envelope>(R"({"json":")" + escaped + R"(","after":"kept"})");
    EXPECT_EQ(envelope.inner, inner);
    EXPECT_EQ(envelope.after, "kept");
}

} // namespace

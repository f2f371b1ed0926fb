/*
 * Checks conversion between JSON text and dynamically typed values in both directions. Parsing
 * tests look at the resulting value and often write it again, so one input covers reader and
 * writer. Refusals are expected as JSONSerializationError, with part of the message compared where
 * the reason matters. Two rules recur: a bare top-level value needs an option, and nesting may
 * reach 512 levels but not 513.
 */
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Coding/JSONSerializationError.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Foundation::AnyDictionary;
using Foundation::AnyHashable;
using Foundation::AnyValue;
using Foundation::JSONSerialization;
using Foundation::JSONSerializationError;

// Writes without options unless told otherwise, so a bare number or text throws. The result is
// copied because the view refers to temporary data.
std::string written(const AnyValue& value, JSONSerialization::WritingOptions options = {}) {
    return std::string(JSONSerialization::data(value, options).stringView());
}

// Puts depth openings before the inner text and as many closings after it: nested(2, "[", "1",
// "]") gives [[1]].
std::string nested(int depth, std::string_view open, std::string_view inner, std::string_view close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JSONSerializationTests, TopLevelFragmentsNeedTheOption) {
    struct Case {
        const char* text;
        bool withoutOption;
        bool withOption;
    };
    // The option changes the outcome for bare values alone. Containers pass either way, even with
    // spaces around them, while empty, blank, trailing or malformed text fails either way.
    const Case cases[] = {
        {"{}", true, true},        {"[]", true, true},          {" [1] ", true, true}, {"5", false, true},
        {"\"text\"", false, true}, {"null", false, true},       {"true", false, true}, {"", false, false},
        {"   ", false, false},     {"[1] [2]", false, false},   {"{", false, false},   {"[1,]", false, false},
        {"{\"a\"}", false, false}, {"nul", false, false},       {"'a'", false, false}, {"[01]", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Assumes success and lets the expected error type clear the flag; another exception would
        // fail the test instead of counting as a refusal.
        bool parsed = true;
        try {
            JSONSerialization::jsonObject(std::string_view(c.text));
        } catch (const JSONSerializationError&) {
            parsed = false;
        }
        EXPECT_EQ(parsed, c.withoutOption);
        // The flag is set again, since the first attempt may have cleared it.
        parsed = true;
        try {
            JSONSerialization::jsonObject(std::string_view(c.text), JSONSerialization::fragmentsAllowed);
        } catch (const JSONSerializationError&) {
            parsed = false;
        }
        EXPECT_EQ(parsed, c.withOption);
    }
}

TEST(JSONSerializationTests, NumbersKeepTheirKindAndIntegersSurviveExactly) {
    const AnyValue value = JSONSerialization::jsonObject(std::string_view(
        "[9223372036854775807, -9223372036854775808, 18446744073709551615, 0, -0, 1.0, 1e2, 0.1, true, false, null]"));
    // The reference points into value, which must stay alive while the elements are read.
    const AnyValue::Array& array = *value.array();
    // Stops the test on a wrong count, because the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(array.size(), 11u);
    EXPECT_EQ(array[0], AnyValue(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(array[1], AnyValue(std::numeric_limits<std::int64_t>::min()));
    // This number is above the Int64 maximum, so it has to be held as unsigned to stay exact.
    EXPECT_EQ(array[2], AnyValue(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_EQ(array[3], AnyValue(0));
    // Minus zero without a fraction is read as the integer 0, and the sign is gone when it is
    // written again.
    EXPECT_EQ(array[4].int64Value(), 0);
    EXPECT_EQ(array[5], AnyValue(1.0));
    // An exponent makes the number a double even when its value is whole, so 1e2 is later written
    // as 100.0.
    EXPECT_EQ(array[6], AnyValue(100.0));
    EXPECT_EQ(array[7], AnyValue(0.1));
    EXPECT_EQ(array[8], AnyValue(true));
    // A boolean does not pass for the integer 1.
    EXPECT_EQ(array[8].int64Value(), std::nullopt);
    EXPECT_EQ(array[9], AnyValue(false));
    EXPECT_TRUE(array[10].isNull());

    EXPECT_EQ(written(value), "[9223372036854775807,-9223372036854775808,18446744073709551615,0,0,1.0,100.0,0.1,true,false,null]");
}

// The first two are one step outside the integer ranges, 2^64 and -2^63 - 1, and the third exceeds
// the largest double, about 1.8e308. The integers are refused, not rounded to a double.
TEST(JSONSerializationTests, NumbersBeyondRangeAreErrors) {
    for (const char* text : {"[18446744073709551616]", "[-9223372036854775809]", "[1e400]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JSONSerialization::jsonObject(std::string_view(text)), JSONSerializationError);
    }
}

// A repeated key keeps its first position but takes its last value: b stays ahead of a and ends up
// as 3, leaving two entries.
TEST(JSONSerializationTests, ObjectsKeepDocumentOrderAndTheLastOfRepeatedKeys) {
    const AnyValue value = JSONSerialization::jsonObject(std::string_view(R"({"b":1,"a":{"z":[],"y":{}},"b":3})"));
    const AnyDictionary& dictionary = *value.dictionary();
    ASSERT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(*dictionary.entries()[0].first.string(), "b");
    EXPECT_EQ(dictionary.find("b")->int64Value(), 3);
    EXPECT_EQ(written(value), R"({"b":3,"a":{"z":[],"y":{}}})");
}

TEST(JSONSerializationTests, TextIsUnescapedAndWrittenBackReadably) {
    // The surrogate pair d83d de00 combines to U+1F600, which is F0 9F 98 80 in UTF-8. The escaped
    // slash is read as a plain slash.
    const AnyValue value = JSONSerialization::jsonObject(
        std::string_view(R"(["\u00e9\ud83d\ude00", "a\"b\\c\/d\n\t\u0001", ""])"));
    const AnyValue::Array& array = *value.array();
    EXPECT_EQ(*array[0].string(), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(*array[1].string(), "a\"b\\c/d\n\t\x01");
    EXPECT_EQ(*array[2].string(), "");
    const std::string text = written(value);
    // Writing escapes just quotes, backslashes and control characters here; accented letters,
    // emoji and the slash go out as they are. The text thus differs from the input, yet parses to
    // an equal value.
    EXPECT_EQ(text, "[\"\xC3\xA9\xF0\x9F\x98\x80\",\"a\\\"b\\\\c/d\\n\\t\\u0001\",\"\"]");
    EXPECT_EQ(JSONSerialization::jsonObject(std::string_view(text)), value);
}

TEST(JSONSerializationTests, MalformedTextFailsWithAMessage) {
    struct Case {
        std::string text;
        std::string messagePart;
    };
    // C3 must be followed by a byte from 80 to BF, and 28 is not one; d800 is half of a surrogate
    // pair. The 100000-level text must end in the same depth error as 513 levels, not in an
    // exhausted stack.
    const std::vector<Case> cases = {
        {"[\"\xC3\x28\"]", "UTF-8"},
        {"[\"\\ud800\"]", "malformed JSON"},
        {"{\"a\":1", "malformed JSON"},
        {"", "no JSON value"},
        {"5", "fragments are not allowed"},
        {nested(513, "[", "", "]"), "nested deeper than 512"},
        {nested(513, "{\"a\":", "1", "}"), "nested deeper than 512"},
        {nested(100000, "[", "", "]"), "nested deeper than 512"},
    };
    for (const Case& c : cases) {
        // The deepest text has 200000 characters, so the trace shows only its start.
        SCOPED_TRACE(c.text.substr(0, 20));
        try {
            JSONSerialization::jsonObject(std::string_view(c.text));
            // Reached only if parsing returned; without it, accepted text would pass unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const JSONSerializationError& error) {
            EXPECT_NE(error.message().find(c.messagePart), std::string::npos) << error.message();
        }
    }
}

TEST(JSONSerializationTests, NestingUpToTheLimitReadsAndWrites) {
    const std::string arrays = nested(512, "[", "", "]");
    const AnyValue deep = JSONSerialization::jsonObject(std::string_view(arrays));
    EXPECT_EQ(written(deep), arrays);
    // The innermost number is not a container and adds no level, so this is exactly 512 deep.
    const std::string objects = nested(512, "{\"a\":", "1", "}");
    EXPECT_EQ(written(JSONSerialization::jsonObject(std::string_view(objects))), objects);

    AnyValue tooDeep = deep;
    // Wrapping the 512-level value adds level 513. The value is built in memory and bypasses the
    // parser's limit, so the writer has to check depth itself.
    tooDeep = AnyValue(AnyValue::Array{tooDeep});
    EXPECT_THROW(JSONSerialization::data(tooDeep), JSONSerializationError);
}

TEST(JSONSerializationTests, ByteOrderMarkIsSkipped) {
    // EF BB BF is the UTF-8 byte order mark. This input goes through the Data form of jsonObject,
    // where the other tests pass a string view.
    const std::string text = "\xEF\xBB\xBF{\"a\":1}";
    EXPECT_EQ(JSONSerialization::jsonObject(Foundation::Data::fromString(text)).dictionary()->find("a")->int64Value(), 1);
}

TEST(JSONSerializationTests, WritingRefusesWhatHasNoJSONFormWithoutAborting) {
    const auto url = Foundation::URL::fromString("https://example.com");
    // The table dereferences the URL, so the test must stop here if there is none.
    ASSERT_TRUE(url.has_value());
    struct Case {
        const char* name;
        AnyValue value;
        std::string messagePart;
    };
    // Bad values sit inside an array or dictionary so that the refusal concerns them and not a
    // top-level fragment, which has its own last row.
    const std::vector<Case> cases = {
        {"integer key", AnyValue(AnyDictionary{{"a", AnyValue(1)}, {1, AnyValue(2)}}), "key 1 is not text"},
        {"boolean key nested", AnyValue(AnyValue::Array{AnyValue(AnyDictionary{{true, AnyValue()}})}), "key true is not text"},
        {"data", AnyValue(AnyValue::Array{AnyValue(Foundation::Data::fromString("x"))}), "Data has no JSON form"},
        {"date", AnyValue(AnyDictionary{{"d", AnyValue(Foundation::Date{0})}}), "Date has no JSON form"},
        {"url", AnyValue(AnyValue::Array{AnyValue(*url)}), "URL has no JSON form"},
        {"opaque", AnyValue(AnyValue::Array{AnyValue::opaque(std::make_shared<const int>(1))}), "has no JSON form"},
        {"nan", AnyValue(AnyValue::Array{AnyValue(std::numeric_limits<double>::quiet_NaN())}), "NaN"},
        {"infinity", AnyValue(AnyValue::Array{AnyValue(std::numeric_limits<double>::infinity())}), "infinite"},
        {"bad UTF-8 text", AnyValue(AnyValue::Array{AnyValue("\xFF")}), "UTF-8"},
        {"bad UTF-8 key", AnyValue(AnyDictionary{{"\xC3", AnyValue()}}), "UTF-8"},
        {"fragment", AnyValue(5), "fragments are not allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The validity check must agree with the writer, and report false where the writer throws.
        EXPECT_FALSE(JSONSerialization::isValidJSONObject(c.value));
        try {
            JSONSerialization::data(c.value);
            ADD_FAILURE() << "written";
        } catch (const JSONSerializationError& error) {
            EXPECT_NE(error.message().find(c.messagePart), std::string::npos) << error.message();
        }
    }
}

TEST(JSONSerializationTests, FragmentsAndContainersWrite) {
    const JSONSerialization::WritingOptions fragments = JSONSerialization::fragmentsAllowedForWriting;
    EXPECT_EQ(written(AnyValue(5), fragments), "5");
    EXPECT_EQ(written(AnyValue("a"), fragments), "\"a\"");
    EXPECT_EQ(written(AnyValue(), fragments), "null");
    EXPECT_EQ(written(AnyValue(AnyDictionary{})), "{}");
    // Entries are written in insertion order, z before a, not sorted by key.
    EXPECT_EQ(written(AnyValue(AnyDictionary{{"z", AnyValue(1)}, {"a", AnyValue(AnyValue::Array{AnyValue(false)})}})),
              R"({"z":1,"a":[false]})");
    EXPECT_TRUE(JSONSerialization::isValidJSONObject(AnyValue(AnyValue::Array{})));
    // The check takes no options, so bare text is not valid even though the writer can be allowed
    // to write it.
    EXPECT_FALSE(JSONSerialization::isValidJSONObject(AnyValue("a")));
}

TEST(JSONSerializationTests, ParsesOnManyThreadsAtOnce) {
    std::vector<std::thread> threads;
    // One counter per thread. The vector is not resized while they run, so each thread touches its
    // own element and no lock is needed.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // The index is captured by value because the loop changes it while earlier threads are
        // still running.
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 200; ++i) {
                const std::string text = "{\"thread\":" + std::to_string(t) + ",\"i\":" + std::to_string(i) + "}";
                const AnyValue value = JSONSerialization::jsonObject(std::string_view(text));
                if (value.dictionary()->find("i")->int64Value() != i) ++failures[static_cast<std::size_t>(t)];
            }
        });
    }
    // Joining first makes the counters final before they are compared.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

} // namespace

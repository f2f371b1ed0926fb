/*
 * Sends fixture types through PropertyListEncoder and PropertyListDecoder and checks what is
 * written, what comes back and how bad input is refused. Three helpers carry the traffic:
 * roundTrip goes from value to bytes and back, written shows the encoder's output as a raw
 * property-list tree, and decodingError turns a hand-made tree into bytes and returns the error
 * from decoding them. The raw trees matter because they can hold shapes that the encoder would not
 * produce.
 */
#include "Platform/Foundation/PropertyList/PropertyListDecoder.hpp"
#include "Platform/Foundation/PropertyList/PropertyListEncoder.hpp"

#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/Tests/CodingFixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace CodingFixtures;
using Foundation::Data;
using Foundation::DecodingError;
using Foundation::PropertyListFormat;
using Foundation::PropertyListValue;
using Kind = DecodingError::Kind;

// The format is given to the encoder alone; the decoder has to recognise it from the bytes. T is
// named explicitly when decoding, as it cannot be deduced from the data.
template <class T>
T roundTrip(const T& value, PropertyListFormat format) {
    Foundation::PropertyListEncoder encoder;
    encoder.setOutputFormat(format);
    return Foundation::PropertyListDecoder().decode<T>(encoder.encode(value));
}

// Reads the encoder's output without the decoder, so a test sees the stored kinds themselves and a
// mistake made alike by encoder and decoder cannot cancel out.
PropertyListValue written(const auto& value) {
    return Foundation::PropertyListSerialization::propertyListFromData(Foundation::PropertyListEncoder().encode(value));
}

// Catches DecodingError and nothing else, so another exception type escapes and fails the calling
// test.
template <class T>
DecodingError decodingError(const PropertyListValue& plist) {
    try {
        (void)Foundation::PropertyListDecoder().decode<T>(
            Foundation::PropertyListSerialization::dataFromPropertyList(plist, PropertyListFormat::binary));
    } catch (const DecodingError& error) {
        return error;
    }
    // The failure is recorded first, then a placeholder error is returned so that the caller can
    // go on. A caller expecting dataCorrupted would match the placeholder, but the test has
    // already failed by then.
    ADD_FAILURE() << "decoding succeeded";
    return DecodingError::dataCorrupted({}, "none");
}

// Fills the members with values that are easy to damage: integers at the ends of their ranges, a
// float with no exact binary form, text that XML must escape and a date before the 2001 reference
// date. The date is in whole seconds so that the same sample also survives XML.
Primitives sample() {
    Primitives value;
    value.flag = true;
    value.int8 = -128;
    value.uint8 = 255;
    value.int16 = -2;
    value.uint16 = 65535;
    value.int32 = std::numeric_limits<std::int32_t>::min();
    value.uint32 = std::numeric_limits<std::uint32_t>::max();
    value.int64 = std::numeric_limits<std::int64_t>::min();
    value.uint64 = std::numeric_limits<std::uint64_t>::max();
    value.single = 0.1f;
    value.real = -1e-300;
    value.text = "caf\xC3\xA9 & <tags>";
    value.data = Data(std::vector<std::uint8_t>{0x00, 0x01, 0xFF});
    value.date = Foundation::Date{-31};
    value.link = Foundation::URL::fromString("https://example.com/x");
    value.environment = Environment::production;
    return value;
}

TEST(PropertyListCoderTests, WritesBinaryByDefaultAndXMLWhenAsked) {
    Foundation::PropertyListEncoder encoder;
    EXPECT_EQ(encoder.outputFormat(), PropertyListFormat::binary);
    // The first eight bytes of a binary property list are its signature and version.
    EXPECT_EQ(encoder.encode(AnalyticsOverrides{true, std::nullopt}).stringView().substr(0, 8), "bplist00");
    encoder.setOutputFormat(PropertyListFormat::xml);
    // The encoded bytes need a named owner here, because the view taken from them is used over
    // several statements.
    Data data = encoder.encode(AnalyticsOverrides{true, std::nullopt});
    std::string_view xml = data.stringView();
    EXPECT_EQ(xml.substr(0, 5), "<?xml");
    EXPECT_NE(xml.find("<key>isPsReadyUser</key>"), std::string_view::npos);
    // The second member is nullopt, so even its key must be missing from the text.
    EXPECT_EQ(xml.find("is2d7sUser"), std::string_view::npos);
}

TEST(PropertyListCoderTests, WhatItWritesReadsBackUnchangedInBothFormats) {
    for (PropertyListFormat format : {PropertyListFormat::binary, PropertyListFormat::xml}) {
        SCOPED_TRACE(format == PropertyListFormat::binary ? "binary" : "xml");
        for (const AnalyticsOverrides& overrides :
             {AnalyticsOverrides{}, AnalyticsOverrides{true, std::nullopt}, AnalyticsOverrides{false, true}})
            EXPECT_EQ(roundTrip(overrides, format), overrides);
        EXPECT_EQ(roundTrip(sample(), format), sample());
        Containers containers{{1, -2}, {"a", std::nullopt}, {{"k", 3}}, {{true}, {}},
                              std::vector<Comment>{Comment{1, 2, 3, "c", true, CommentLabel::feedback}},
                              {CommentLabel::cooksnap}};
        EXPECT_EQ(roundTrip(containers, format), containers);
        Feed feed{{Payload::recipe(9), Payload::nothing(),
                   Payload::reply(Comment{1, std::nullopt, 3, "", false, CommentLabel::unknown}, {"m"})},
                  {{1, std::nullopt}, {2, "two"}},
                  std::nullopt};
        EXPECT_EQ(roundTrip(feed, format), feed);
        EXPECT_EQ(roundTrip(Fieldless{}, format), Fieldless{});
        EXPECT_EQ(roundTrip(std::string("top level"), format), "top level");
    }
    // Binary property lists keep fractions of a second (XML dates are whole seconds).
    Primitives special = sample();
    special.date = Foundation::Date{733'000'000.123456};
    // Infinities equal themselves, so the comparison below works; a NaN would make it fail even
    // after a perfect round trip.
    special.real = std::numeric_limits<double>::infinity();
    special.single = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(roundTrip(special, PropertyListFormat::binary), special);
}

TEST(PropertyListCoderTests, UsesThePropertyListKinds) {
    // Dates and bytes use the format's own kinds, whereas a URL has none and is stored as text.
    PropertyListValue plist = written(sample());
    EXPECT_TRUE(plist.find("data")->is<Data>());
    EXPECT_TRUE(plist.find("date")->is<Foundation::Date>());
    EXPECT_TRUE(plist.find("link")->is<std::string>());
    EXPECT_TRUE(plist.find("flag")->is<bool>());
    // Absent values inside lists are the platform's "$null" text; absent members are left out.
    PropertyListValue lists = written(Containers{{}, {std::nullopt}, {}, {}, std::nullopt, {}});
    EXPECT_EQ(*lists.find("maybe_texts"), PropertyListValue(PropertyListValue::Array{PropertyListValue("$null")}));
    EXPECT_EQ(lists.find("comments"), nullptr);
}

TEST(PropertyListCoderTests, DecodingIsAsStrictAsJSON) {
    using Dictionary = PropertyListValue::Dictionary;
    Dictionary comment{{"commentID", std::int64_t{1}}, {"commentableId", std::int64_t{2}}, {"cursor", "c"},
                       {"isReply", false}, {"commentLabel", "feedback"}};
    // Works on a copy of the valid comment, so the cases do not affect one another.
    // insert_or_assign is needed because the key is usually present already, and a plain insert
    // would keep the old value.
    auto with = [&](std::string key, PropertyListValue value) {
        Dictionary changed = comment;
        changed.insert_or_assign(std::move(key), std::move(value));
        return PropertyListValue(Dictionary{{"commentNotification", changed}, {"shouldShowInForeground", true}});
    };
    auto without = [&](std::string_view key) {
        Dictionary changed = comment;
        // The key must exist in the comment: erasing the end iterator that a failed find returns
        // is undefined.
        changed.erase(changed.find(key));
        return PropertyListValue(Dictionary{{"commentNotification", changed}, {"shouldShowInForeground", true}});
    };
    struct Case {
        const char* name;
        PropertyListValue plist;
        Kind kind;
        const char* path;
    };
    // The kinds tell the faults apart: an absent key is keyNotFound, a "$null" text where a value
    // is required is valueNotFound, a wrong kind is typeMismatch, and a right kind with an
    // unusable value, such as 2.5 for an integer, is dataCorrupted. The path names the member at
    // fault and is empty when the top-level value itself is wrong.
    const Case cases[] = {
        {"missing key", without("cursor"), Kind::keyNotFound, "commentNotification.cursor"},
        {"null text for a required value", with("cursor", "$null"), Kind::valueNotFound, "commentNotification.cursor"},
        {"integer for boolean", with("isReply", std::int64_t{1}), Kind::typeMismatch, "commentNotification.isReply"},
        {"text for integer", with("commentID", "1"), Kind::typeMismatch, "commentNotification.commentID"},
        {"unknown raw value", with("commentLabel", "Feedback"), Kind::dataCorrupted,
         "commentNotification.commentLabel"},
        {"real with a fraction for integer", with("commentID", 2.5), Kind::dataCorrupted,
         "commentNotification.commentID"},
        {"list for keyed value", PropertyListValue(PropertyListValue::Array{}), Kind::typeMismatch, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodingError error = decodingError<CommentFailed>(c.plist);
        EXPECT_EQ(error.kind(), c.kind) << error.debugDescription();
        EXPECT_EQ(error.codingPathDescription(), c.path) << error.debugDescription();
    }
    // A real holding a whole number reads as an integer; the extra key is ignored.
    CommentFailed read = Foundation::PropertyListDecoder().decode<CommentFailed>(
        Foundation::PropertyListSerialization::dataFromPropertyList(with("commentID", 7.0), PropertyListFormat::xml));
    EXPECT_EQ(read.commentNotification.commentID, 7);
    // Base64 text is not accepted in place of bytes, since property lists have a data kind of
    // their own.
    EXPECT_EQ(decodingError<Primitives>(PropertyListValue(Dictionary{{"data", "AAH/"}})).kind(), Kind::typeMismatch);
}

TEST(PropertyListCoderTests, DamagedBytesAreDataCorrupted) {
    Data binary = Foundation::PropertyListEncoder().encode(sample());
    // Half of the bytes keep the valid signature but lose the trailer at the end, which a reader
    // needs to find the objects.
    Data truncated(binary.data(), binary.count() / 2);
    for (const Data& data : {Data(), Data::fromString("not a plist"), truncated}) {
        try {
            (void)Foundation::PropertyListDecoder().decode<Primitives>(data);
            ADD_FAILURE() << "decoded " << data.count() << " bytes";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.kind(), Kind::dataCorrupted);
        }
    }
}

TEST(PropertyListCoderTests, RefusesNestingDeeperThanSixtyFourLevels) {
    Reply reply{1, {}};
    // One Reply adds two levels, its dictionary and its replies array. The first plus 31 wrappers
    // make 32 replies, which is exactly 64 levels; one more reply makes 66, and the encoder
    // throws.
    for (int i = 1; i < 32; ++i) reply = Reply{i, {reply}};
    EXPECT_EQ(roundTrip(reply, PropertyListFormat::binary), reply);
    Reply deeper{0, {reply}};
    EXPECT_THROW(Foundation::PropertyListEncoder().encode(deeper), Foundation::EncodingError);

    PropertyListValue nested = PropertyListValue::Dictionary{{"id", std::int64_t{1}}};
    // Built as a raw tree because the encoder would refuse it: 40 wrappers of two levels around
    // one dictionary give 81. The serializer has to write that depth, so that the refusal comes
    // from the decoder.
    for (int i = 0; i < 40; ++i)
        nested = PropertyListValue::Dictionary{{"id", std::int64_t{1}}, {"replies", PropertyListValue::Array{nested}}};
    EXPECT_EQ(decodingError<Reply>(nested).kind(), Kind::dataCorrupted);
}

} // namespace

/*
 * Checks how property list values become binary and XML bytes, how they are read back, and how bad
 * input is refused. Round trips go through roundTrip, which also checks the reported format; other
 * tests compare exact bytes or text. For files the writer would not produce, binaryWith joins
 * hand-made objects and withTrailerByte then changes one trailer byte. Refusals are matched by
 * part of the error message, so rewording a parser message can break these tests.
 */
#include "Platform/Foundation/PropertyList/BinaryPropertyList.hpp"
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Foundation::Data;
using Foundation::Date;
using Foundation::PropertyListError;
using Foundation::PropertyListFormat;
using Foundation::PropertyListSerialization;
using Foundation::PropertyListValue;
using Array = PropertyListValue::Array;
using Dictionary = PropertyListValue::Dictionary;

PropertyListValue roundTrip(const PropertyListValue& value, PropertyListFormat format) {
    // Starts as the other format, so the check below fails unless the reader itself sets it.
    PropertyListFormat read = format == PropertyListFormat::xml ? PropertyListFormat::binary : PropertyListFormat::xml;
    PropertyListValue back =
        PropertyListSerialization::propertyListFromData(PropertyListSerialization::dataFromPropertyList(value, format), &read);
    EXPECT_EQ(read, format);
    return back;
}

Data bytes(std::vector<std::uint8_t> raw) { return Data(std::move(raw)); }

// A sample that holds every kind, the integer extremes and the lengths that need longer counts.
PropertyListValue everyKind() {
    // Three hundred distinct values take both the count and the object numbers past 255, so
    // neither fits in one byte.
    Array many;
    for (int i = 0; i < 300; ++i) many.emplace_back(std::int64_t{i * 1000});
    // The integers step over the stored widths: 255 fits one byte, 256 needs two, 65536 four and
    // 4294967296 eight. Unsigned 2^63 is the first value past the signed range and needs the
    // 16-byte form. Text outside ASCII is stored as UTF-16 in binary, the emoji as a surrogate
    // pair. The 300-character text and the 40 bytes of data exceed the 14 that a marker can count
    // by itself.
    return Dictionary{
        {"bool", Array{true, false}},
        {"integers", Array{std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0}, std::int64_t{255},
                           std::int64_t{256}, std::int64_t{65536}, std::int64_t{4294967296},
                           std::numeric_limits<std::int64_t>::max()}},
        {"unsigned", Array{std::uint64_t{1} << 63, std::numeric_limits<std::uint64_t>::max()}},
        {"double", Array{0.1, -2.5, 1e100, -0.0, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::denorm_min()}},
        {"text", Array{"", "plain", "a<b>&c \"q\"", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 \xE4\xB8\xAD", std::string(300, 'x'),
                       std::string("tab\tand\nnewline\r")}},
        {"data", Array{Data(), Data::fromString(std::string(40, '\xAB'))}},
        {"date", Array{Date{0}, Date{-978307200}, Date{736259400}}},
        {"empty", Dictionary{{"array", Array{}}, {"dict", Dictionary{}}}},
        {"many", std::move(many)},
        {"\xC3\xA9 key", Dictionary{{"nested", Array{Dictionary{{"deep", "yes"}}}}}},
    };
}

TEST(PropertyListSerializationTests, EveryKindRoundTripsInBothFormats) {
    const PropertyListValue value = everyKind();
    for (PropertyListFormat format : {PropertyListFormat::binary, PropertyListFormat::xml}) {
        SCOPED_TRACE(format == PropertyListFormat::xml ? "xml" : "binary");
        EXPECT_EQ(roundTrip(value, format), value);
    }
}

TEST(PropertyListSerializationTests, KindsThatTheFormatsCannotTellApart) {
    // Small unsigned values come back signed; Float survives only in binary; XML dates keep
    // whole seconds while binary keeps the fraction.
    const PropertyListValue value = Array{std::uint64_t{5}, 0.1f, Date{10.75}, std::int8_t{-3}};
    const PropertyListValue binary = roundTrip(value, PropertyListFormat::binary);
    EXPECT_EQ(binary, (Array{std::int64_t{5}, 0.1f, Date{10.75}, std::int64_t{-3}}));
    const PropertyListValue xml = roundTrip(value, PropertyListFormat::xml);
    // XML returns the float as a double, and 0.1f widened is about 0.1000000015, so a plain 0.1
    // would not compare equal here.
    EXPECT_EQ(xml, (Array{std::int64_t{5}, static_cast<double>(0.1f), Date{10}, std::int64_t{-3}}));
}

// NaN is unequal to itself, so comparing whole values would fail even on a right result; each
// element is tested with isnan instead.
TEST(PropertyListSerializationTests, NotANumberRoundTrips) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (PropertyListFormat format : {PropertyListFormat::binary, PropertyListFormat::xml}) {
        const PropertyListValue back = roundTrip(Array{nan, std::numeric_limits<float>::quiet_NaN()}, format);
        const Array& array = *back.as<Array>();
        ASSERT_EQ(array.size(), 2u);
        // Another kind becomes 0.0 and fails the check rather than being dereferenced as a double.
        // The second element may be either kind, since XML gives the float back as a double.
        EXPECT_TRUE(std::isnan(array[0].is<double>() ? *array[0].as<double>() : 0.0));
        EXPECT_TRUE(array[1].is<float>() ? std::isnan(*array[1].as<float>()) : std::isnan(*array[1].as<double>()));
    }
}

TEST(PropertyListSerializationTests, ScalarsAtTheTopLevel) {
    for (const PropertyListValue& value : {PropertyListValue(true), PropertyListValue("text"), PropertyListValue(2.5),
                                            PropertyListValue(std::int64_t{-9})}) {
        EXPECT_EQ(roundTrip(value, PropertyListFormat::binary), value);
        EXPECT_EQ(roundTrip(value, PropertyListFormat::xml), value);
    }
}

// Fixes key order, indentation and number form. Keys come out sorted although b is given first,
// 0.1 gets 17 significant digits, enough to read back the same double, and the two bytes of "hi"
// become aGk= in base64.
TEST(PropertyListSerializationTests, XMLDocumentForm) {
    const PropertyListValue value =
        Dictionary{{"b", Array{std::int64_t{1}, 0.1, "x&y"}}, {"a", true}, {"c", Dictionary{}}, {"d", Data::fromString("hi")}};
    const Data data = PropertyListSerialization::dataFromPropertyList(value, PropertyListFormat::xml);
    EXPECT_EQ(data.stringView(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>a</key>\n"
              "\t<true/>\n"
              "\t<key>b</key>\n"
              "\t<array>\n"
              "\t\t<integer>1</integer>\n"
              "\t\t<real>0.10000000000000001</real>\n"
              "\t\t<string>x&amp;y</string>\n"
              "\t</array>\n"
              "\t<key>c</key>\n"
              "\t<dict/>\n"
              "\t<key>d</key>\n"
              "\t<data>aGk=</data>\n"
              "</dict>\n"
              "</plist>\n");
}

// The byte order mark, the early comment and the line breaks around the base64 must not matter.
// AAH/ holds the six-bit values 0, 0, 7 and 63, which make the bytes 0, 1 and 0xFF.
TEST(PropertyListSerializationTests, XMLDocumentsWithTheirUsualDecorations) {
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made elsewhere -->\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n\t<key>k</key>\n\t<data>\n\tAAH/\n\t</data>\n</dict>\n</plist>\n";
    EXPECT_EQ(PropertyListSerialization::propertyListFromData(Data::fromString(text)),
              PropertyListValue(Dictionary{{"k", Data(std::vector<std::uint8_t>{0, 1, 0xFF})}}));
    EXPECT_EQ(PropertyListSerialization::propertyListFromData(Data::fromString("<plist><integer>3</integer></plist>")),
              PropertyListValue(std::int64_t{3}));
}

// A marker has the kind in its high four bits and a size in the low four: 0xD1 is a dictionary of
// one entry, 0x51 a text of one character, 0x10 an integer of 2^0 bytes. The objects start at 8,
// 0x0B and 0x0D, which are the table's entries, and the table starts at 0x0F, the last number in
// the trailer.
TEST(PropertyListSerializationTests, BinaryFormHasTheStandardLayout) {
    // {"a": 1}: header, the dictionary (one entry, key ref 1, value ref 2), "a", the integer 1,
    // the offset table and the trailer.
    const Data expected = bytes({'b', 'p', 'l', 'i', 's', 't', '0', '0', 0xD1, 0x01, 0x02, 0x51, 'a', 0x10, 0x01,
                                 0x08, 0x0B, 0x0D, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 3,
                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0F});
    EXPECT_EQ(PropertyListSerialization::dataFromPropertyList(Dictionary{{"a", std::int64_t{1}}}, PropertyListFormat::binary),
              expected);
    EXPECT_EQ(PropertyListSerialization::propertyListFromData(expected), PropertyListValue(Dictionary{{"a", std::int64_t{1}}}));
}

// Key and value take 11 bytes each with their markers, so fifty copies would need 1100 bytes for
// text alone. Stored once, they leave room under 400 even for fifty separate dictionaries: 318
// bytes with one-byte references.
TEST(PropertyListSerializationTests, RepeatedTextIsStoredOnce) {
    Array records;
    for (int i = 0; i < 50; ++i) records.emplace_back(Dictionary{{"identifier", "same value"}});
    const Data data = PropertyListSerialization::dataFromPropertyList(records, PropertyListFormat::binary);
    EXPECT_LT(data.count(), 400u);
    EXPECT_EQ(PropertyListSerialization::propertyListFromData(data), PropertyListValue(records));
}

TEST(PropertyListSerializationTests, WritingRefusesWhatNoReaderCouldTakeBack) {
    PropertyListValue deep = Array{};
    for (int i = 0; i < 512; ++i) deep = Array{std::move(deep)};  // 513 levels
    for (PropertyListFormat format : {PropertyListFormat::binary, PropertyListFormat::xml}) {
        EXPECT_THROW(PropertyListSerialization::dataFromPropertyList(deep, format), PropertyListError);
        EXPECT_THROW(PropertyListSerialization::dataFromPropertyList(Array{"\xC3"}, format), PropertyListError);
        EXPECT_THROW(PropertyListSerialization::dataFromPropertyList(Dictionary{{"\xFF", true}}, format), PropertyListError);
    }
    // One wrap fewer than the refused value stays at the limit and must also read back. The
    // innermost text shows that a scalar does not count as a level.
    PropertyListValue limit = Array{"innermost"};
    for (int i = 0; i < 511; ++i) limit = Array{std::move(limit)};  // 512 levels and a text
    EXPECT_EQ(roundTrip(limit, PropertyListFormat::binary), limit);
    EXPECT_EQ(roundTrip(limit, PropertyListFormat::xml), limit);
}

// Writes the low size bytes of value, highest first: 0x0102 with size 2 gives 01 02. Higher bits
// are dropped silently, and size may be at most 8, since a longer shift is undefined.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, unsigned size) {
    for (unsigned i = size; i-- > 0;) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A binary plist with the given object table (each object's bytes) and top object 0.
Data binaryWith(const std::vector<std::vector<std::uint8_t>>& objects, unsigned refSize = 1) {
    // refSize only goes into the trailer; references inside the objects must already have that
    // width. They number the objects from 0 in the order given.
    std::vector<std::uint8_t> out = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    std::vector<std::uint64_t> offsets;
    for (const auto& object : objects) {
        offsets.push_back(out.size());
        out.insert(out.end(), object.begin(), object.end());
    }
    const std::uint64_t table = out.size();
    // Every object starts before the table, so the table's position bounds all offsets and picks
    // their width: at 300, two bytes each.
    const unsigned offsetSize = table <= 0xFF ? 1 : table <= 0xFFFF ? 2 : 4;
    for (std::uint64_t offset : offsets) appendBigEndian(out, offset, offsetSize);
    // The trailer has 32 bytes: six zeros, offset size at index 6, reference size at 7, object
    // count at 8, top object at 16 and table position at 24. withTrailerByte depends on these
    // places.
    std::vector<std::uint8_t> trailer(6, 0);
    trailer.push_back(static_cast<std::uint8_t>(offsetSize));
    trailer.push_back(static_cast<std::uint8_t>(refSize));
    appendBigEndian(trailer, objects.size(), 8);
    appendBigEndian(trailer, 0, 8);
    appendBigEndian(trailer, table, 8);
    out.insert(out.end(), trailer.begin(), trailer.end());
    return Data(std::move(out));
}

// An array marker with its count, as the binary form writes it.
std::vector<std::uint8_t> arrayOf(std::uint64_t count, std::uint8_t ref) {
    std::vector<std::uint8_t> object;
    // A count up to 14 fits in the marker, so nine references start with 0xA9. A 15 there means
    // that an integer with the count follows: 200 gives AF 12 00 00 00 C8.
    if (count < 15) {
        object.push_back(static_cast<std::uint8_t>(0xA0 | count));
    } else {
        object = {0xAF, 0x12};
        appendBigEndian(object, count, 4);
    }
    object.insert(object.end(), static_cast<std::size_t>(count), ref);
    return object;
}

// Changes its own copy, which must hold at least 32 bytes. Indexes 15, 23 and 31 are the low bytes
// of the big-endian object count, top object and table position.
Data withTrailerByte(Data data, std::size_t indexInTrailer, std::uint8_t value) {
    data.mutableBytes()[data.count() - 32 + indexInTrailer] = value;
    return data;
}

TEST(PropertyListSerializationTests, DamagedBinaryInputIsRefusedWithAReason) {
    struct Case {
        const char* name;
        Data data;
        std::string messagePart;
    };
    // Containers sharing one child, doubling at each of 40 levels.
    std::vector<std::vector<std::uint8_t>> doubling;
    // Object i names object i + 1 twice and object 40 is false, so about 200 bytes would expand to
    // 2^40 leaves. Forty levels are well within the accepted depth, so the growth alone must cause
    // the refusal.
    for (int i = 0; i < 40; ++i) {
        doubling.push_back({0xA2, static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(i + 1)});
    }
    doubling.push_back({0x08});
    // The wrong version is padded so that its length is no reason to refuse it. The integer past
    // the end claims eight bytes but has two; the rest would come from the offset table and
    // trailer, inside the file but outside the object area. The 128-bit integer is 2^64, one more
    // than an unsigned 64-bit value holds. The length marker case has a real's marker, 0x20, where
    // an integer must give the length.
    const std::vector<Case> cases = {
        {"short", Data::fromString("bplist00"), "too short"},
        {"wrong version", Data::fromString("bplist01" + std::string(40, '\0')), "unsupported binary property list version"},
        {"no objects", withTrailerByte(binaryWith({{0x08}}), 15, 0), "object count"},
        {"top object out of range", withTrailerByte(binaryWith({{0x08}}), 23, 1), "top object"},
        {"offset table outside", withTrailerByte(binaryWith({{0x08}}), 31, 0xF0), "offset table outside"},
        {"reference size", withTrailerByte(binaryWith({{0x08}}), 7, 3), "reference size"},
        {"reference out of range", binaryWith({{0xA1, 0x05}}), "reference out of range"},
        {"array containing itself", binaryWith({{0xA1, 0x00}}), "cyclic"},
        {"dictionary cycle", binaryWith({{0xD1, 0x01, 0x00}, {0x51, 'k'}}), "cyclic"},
        {"shared containers", binaryWith(doubling), "expands beyond the data"},
        {"key that is not text", binaryWith({{0xD1, 0x01, 0x01}, {0x10, 0x01}}), "key is not text"},
        {"unsupported marker", binaryWith({{0x80, 0x01}}), "unsupported object marker"},
        {"null object", binaryWith({{0x00}}), "unsupported object marker"},
        {"integer width", binaryWith({{0x15, 0, 0}}), "malformed integer"},
        {"integer past the end", binaryWith({{0x13, 0, 0}}), "past the object area"},
        {"huge 128-bit integer", binaryWith({{0x14, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}), "out of range"},
        {"text past the end", binaryWith({{0x5F, 0x10, 0xFF, 'a'}}), "past the object area"},
        {"length marker", binaryWith({{0x5F, 0x20, 0x01, 'a'}}), "malformed length"},
        {"lone surrogate", binaryWith({{0x61, 0xD8, 0x00}}), "unpaired surrogate"},
        {"bad UTF-8 in ASCII text", binaryWith({{0x51, 0xFF}}), "UTF-8"},
        {"real width", binaryWith({{0x21, 0, 0}}), "malformed real"},
        {"date marker", binaryWith({{0x32, 0, 0, 0, 0}}), "malformed date"},
        {"array past the end", binaryWith({{0xAF, 0x10, 0xFF}}), "past the object area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that parses is a non-fatal failure, so the later cases still run. An exception of
        // another type is not caught and fails the test.
        try {
            PropertyListSerialization::propertyListFromData(c.data);
            ADD_FAILURE() << "parsed";
        } catch (const PropertyListError& error) {
            EXPECT_NE(error.message().find(c.messagePart), std::string::npos) << error.message();
        }
    }
}

// These files reach some objects repeatedly, yet no object contains itself, so a reader that took
// every second visit for a cycle would fail here.
TEST(PropertyListSerializationTests, ObjectsReferencedMoreThanOnceAreRead) {
    const PropertyListValue six = Array(6, std::int64_t{1});
    // 62 bytes: nine references to one array of six references to one integer.
    const Data nine = binaryWith({arrayOf(9, 1), arrayOf(6, 2), {0x10, 0x01}});
    // Eight header bytes, objects of 10, 7 and 2 bytes, three offsets and the 32-byte trailer make
    // 62, which stand for 54 integers.
    ASSERT_EQ(nine.count(), 62u);
    // Records repeating one dictionary, whose keys and values are shared too.
    const Data records = binaryWith({arrayOf(200, 1), {0xD2, 2, 3, 4, 4}, {0x51, 'a'}, {0x51, 'b'}, {0x09}});
    // A diamond: two paths to one array, inside a dictionary whose key is that array's text.
    const Data diamond = binaryWith({{0xA2, 1, 2}, {0xA1, 3}, {0xD1, 4, 3}, {0xA1, 4}, {0x51, 'k'}});
    // The explicit PropertyListValue wrappers in the diamond keep an Array holding one Array from
    // being taken for a copy of the inner one.
    const std::vector<std::pair<Data, PropertyListValue>> cases = {
        {nine, Array(9, six)},
        {records, Array(200, Dictionary{{"a", true}, {"b", true}})},
        {diamond, Array{PropertyListValue(Array{PropertyListValue(Array{"k"})}), Dictionary{{"k", Array{"k"}}}}},
    };
    for (const auto& [data, expected] : cases) EXPECT_EQ(PropertyListSerialization::propertyListFromData(data), expected);
}

TEST(PropertyListSerializationTests, SharingThatWouldBuildFarMoreThanTheDataIsRefused) {
    // All references name one data object, marked 0x4F with a four-byte length, so the built size
    // is about references times dataSize while the file holds the bytes once.
    auto shared = [](std::uint64_t references, std::size_t dataSize) {
        std::vector<std::uint8_t> data = {0x4F, 0x12};
        appendBigEndian(data, dataSize, 4);
        data.resize(data.size() + dataSize, 0xAB);
        return binaryWith({arrayOf(references, 1), std::move(data)});
    };
    struct Case {
        const char* name;
        Data data;
        std::size_t elements;  // 0: refused
    };
    // The first file has about 2 kB and builds about 1 MB, which must be read; the second has
    // about 1 MB and would build about 1 GB.
    const std::vector<Case> cases = {
        {"a kilobyte a thousand times", shared(1000, 1024), 1000},
        {"a megabyte a thousand times", shared(1000, 1 << 20), 0},
        {"a megabyte a hundred thousand times", shared(100000, 1 << 20), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both outcomes are checked against elements: a case to refuse that parses fails on its
        // size, and a readable one that throws fails because elements is not 0.
        try {
            const PropertyListValue value = PropertyListSerialization::propertyListFromData(c.data);
            EXPECT_EQ(value.as<Array>()->size(), c.elements);
        } catch (const PropertyListError& error) {
            EXPECT_EQ(c.elements, 0u);
            EXPECT_NE(error.message().find("expands beyond the data"), std::string::npos) << error.message();
        }
    }
}

TEST(PropertyListSerializationTests, XMLRefusesTextThatXMLCannotHoldWhileBinaryKeepsIt) {
    // XML 1.0 has no form for these characters, not even a numeric reference, so the writer must
    // throw. The first text is built from a count because a literal zero byte would end the string
    // at once.
    for (std::string text : {std::string(1, '\0'), std::string("a\x01"), std::string("\x08"), std::string("\x0B"),
                             std::string("\x1F"), std::string("\xEF\xBF\xBE"), std::string("x\xEF\xBF\xBF"),
                             std::string("\xED\xA0\x80")}) {
        SCOPED_TRACE(testing::PrintToString(text));
        for (const PropertyListValue& value : {PropertyListValue(text), PropertyListValue(Dictionary{{text, 1}})}) {
            EXPECT_THROW(PropertyListSerialization::dataFromPropertyList(value, PropertyListFormat::xml), PropertyListError);
        }
        // A surrogate is not UTF-8 at all; the rest is text the binary form holds.
        if (text != "\xED\xA0\x80") {
            EXPECT_EQ(roundTrip(PropertyListValue(text), PropertyListFormat::binary), PropertyListValue(text));
        }
    }
    // Their neighbours are fine.
    const PropertyListValue allowed = Dictionary{{"\t\n\r \xEF\xBF\xBD \xEF\xBF\xBC \xF0\x90\x80\x80 \xEE\x80\x80", "\x7F"}};
    // U+FFFD and U+FFFC lie just below the forbidden pair, U+10000 just above it and U+E000 just
    // after the surrogates.
    EXPECT_EQ(roundTrip(allowed, PropertyListFormat::xml), allowed);
}

// An XML reader turns a raw carriage return, alone or before a line feed, into a line feed, so the
// text would come back changed. A numeric reference survives that step.
TEST(PropertyListSerializationTests, XMLKeepsCarriageReturnsAsCharacterReferences) {
    const PropertyListValue value = Dictionary{{"k\r", "a\rb\r\nc"}};
    const Data data = PropertyListSerialization::dataFromPropertyList(value, PropertyListFormat::xml);
    EXPECT_EQ(data.stringView().find('\r'), std::string_view::npos);
    EXPECT_NE(data.stringView().find("<string>a&#13;b&#13;\nc</string>"), std::string_view::npos) << data.stringView();
    EXPECT_EQ(PropertyListSerialization::propertyListFromData(data), value);
}

TEST(PropertyListSerializationTests, EveryTruncationAndByteFlipOfAValidFileIsHandled) {
    const Data valid = PropertyListSerialization::dataFromPropertyList(everyKind(), PropertyListFormat::binary);
    // The trailer is located from the end, so losing even one byte puts other bytes in its place;
    // every shorter length has to throw.
    for (std::size_t length = 0; length < valid.count(); ++length) {
        const Data truncated(valid.data(), length);
        EXPECT_THROW(PropertyListSerialization::propertyListFromData(truncated), PropertyListError) << length;
    }
    // A flipped byte may still give a valid list; it must never give undefined behaviour.
    for (std::size_t at = 0; at < valid.count(); at += 7) {
        Data damaged = valid;
        damaged.mutableBytes()[at] ^= 0x5A;
        try {
            PropertyListSerialization::propertyListFromData(damaged);
        } catch (const PropertyListError&) {
        }
    }
}

TEST(PropertyListSerializationTests, DamagedXMLInputIsRefusedWithAReason) {
    struct Case {
        std::string text;
        std::string messagePart;
    };
    // A second value is reported as a missing end tag, because the end of plist is expected right
    // after the first. Three spaces are not empty data, so they fail later, where the plist
    // element should start.
    const std::vector<Case> cases = {
        {"", "empty data"},
        {"   ", "expected the <plist> element"},
        {"<dict/>", "expected the <plist> element"},
        {"<plist version=\"1.0\"/>", "holds no value"},
        {"<plist><true/>", "expected </plist>"},
        {"<plist><true/><false/></plist>", "expected </plist>"},
        {"<plist><true/></plist>trailing", "unexpected text after </plist>"},
        {"<?xml version=\"1.0\"", "unterminated XML declaration"},
        {"<plist><!-- open </plist>", "unterminated comment"},
        {"<plist><string>\xC3</string></plist>", "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            PropertyListSerialization::propertyListFromData(Data::fromString(c.text));
            ADD_FAILURE() << "parsed";
        } catch (const PropertyListError& error) {
            EXPECT_NE(error.message().find(c.messagePart), std::string::npos) << error.message();
        }
    }
}

TEST(PropertyListValueTests, TypeNamesAndLookups) {
    // The text literal is the delicate case: a character pointer converts to bool more readily
    // than to a string class, yet it must become String.
    const std::vector<std::pair<PropertyListValue, std::string_view>> cases = {
        {true, "Bool"},         {std::int64_t{1}, "Int64"}, {std::uint64_t{1}, "UInt64"}, {1.0f, "Float"},
        {1.0, "Double"},        {"s", "String"},            {Data(), "Data"},             {Date{}, "Date"},
        {Array{}, "Array"},     {Dictionary{}, "Dictionary"},
    };
    for (const auto& [value, name] : cases) EXPECT_EQ(value.typeName(), name);

    const PropertyListValue dictionary = Dictionary{{"k", 3}};
    ASSERT_NE(dictionary.find("k"), nullptr);
    EXPECT_EQ(*dictionary.find("k")->as<std::int64_t>(), 3);
    EXPECT_EQ(dictionary.find("missing"), nullptr);
    // A value that is no dictionary answers like a missing key, so callers need not check the kind
    // first.
    EXPECT_EQ(PropertyListValue(3).find("k"), nullptr);
    EXPECT_TRUE(PropertyListValue(7u).is<std::uint64_t>());
    EXPECT_TRUE(PropertyListValue(std::string_view("v")).is<std::string>());
    // Equality includes the kind, which is why the format tests must expect int64_t where a small
    // unsigned value went in.
    EXPECT_NE(PropertyListValue(1), PropertyListValue(1u));
    EXPECT_NE(PropertyListValue(1), PropertyListValue(true));
}

} // namespace

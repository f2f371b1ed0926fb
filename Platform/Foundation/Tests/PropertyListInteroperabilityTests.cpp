// Our readers and writers against an independent implementation of both property-list forms.
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Foundation::Data;
using Foundation::Date;
using Foundation::PropertyListFormat;
using Foundation::PropertyListSerialization;
using Foundation::PropertyListValue;
using Array = PropertyListValue::Array;
using Dictionary = PropertyListValue::Dictionary;

// Lets unique_ptr own a tree of the C library. Freeing a node frees its children too, so this
// belongs on root nodes and not on nodes borrowed from inside a tree. unique_ptr does not call it
// for null.
struct NodeDeleter {
    void operator()(void* node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

// The independent reader's tree as our value. Its integers carry no sign, so they come back as
// Int64 bit patterns; its dates hold whole microseconds.
PropertyListValue toValue(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        std::uint8_t flag = 0;
        plist_get_bool_val(node, &flag);
        return flag != 0;
    }
    case PLIST_UINT: {
        std::uint64_t number = 0;
        plist_get_uint_val(node, &number);
        // Restores the sign: -1 arrives as 2 to the 64th minus 1, and the cast turns it back into
        // -1. A true unsigned value above the Int64 range would turn negative here, which is why
        // the samples hold none.
        return static_cast<std::int64_t>(number);
    }
    case PLIST_REAL: {
        double number = 0;
        plist_get_real_val(node, &number);
        return number;
    }
    case PLIST_STRING: {
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        // The pointer still belongs to the node, so the text is copied out. Using the reported
        // length keeps the copy independent of a terminating zero.
        return std::string(text, static_cast<std::size_t>(length));
    }
    case PLIST_DATA: {
        std::uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        return Data(bytes, static_cast<std::size_t>(length));
    }
    case PLIST_DATE: {
        std::int32_t seconds = 0;
        std::int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // Dividing by 1e6 makes this a floating-point division; an integer one would drop the
        // fraction.
        return Date{seconds + microseconds / 1e6};
    }
    case PLIST_ARRAY: {
        Array array;
        // The items are borrowed from the array and must not be freed one by one.
        for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i) array.push_back(toValue(plist_array_get_item(node, i)));
        return array;
    }
    case PLIST_DICT: {
        Dictionary dictionary;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        for (;;) {
            char* key = nullptr;
            plist_t member = nullptr;
            // At the end of the dictionary the library sets the member to null, which is the
            // signal to stop. The key is a string allocated for the caller, while the member
            // remains part of the tree.
            plist_dict_next_item(node, iterator, &key, &member);
            if (member == nullptr) break;
            // The key is copied into the dictionary here, before it is freed on the next line.
            dictionary.emplace(key, toValue(member));
            std::free(key);
        }
        // The iterator was allocated by plist_dict_new_iter and is the caller's to release.
        std::free(iterator);
        return dictionary;
    }
    // Records the failure and returns a placeholder, so the comparison in the calling test can
    // still finish.
    default: ADD_FAILURE() << "unexpected node type " << plist_get_node_type(node); return false;
    }
}

Node fromBinary(const Data& data) {
    // Stays null if the library cannot read the bytes, so the caller gets an empty Node and has to
    // check it before use. The library takes a 32-bit length.
    plist_t node = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(data.data()), static_cast<std::uint32_t>(data.count()), &node);
    return Node(node);
}

Node fromXML(const Data& data) {
    plist_t node = nullptr;
    plist_from_xml(reinterpret_cast<const char*>(data.data()), static_cast<std::uint32_t>(data.count()), &node);
    return Node(node);
}

Data toBinary(plist_t node) {
    char* bytes = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(node, &bytes, &length);
    // The Data is built before the library's buffer is released on the next line. The node itself
    // is left untouched, so one tree can be written in both forms.
    Data data(bytes, length);
    plist_to_bin_free(bytes);
    return data;
}

Data toXML(plist_t node) {
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node, &text, &length);
    Data data(text, length);
    plist_to_xml_free(text);
    return data;
}

// What both implementations hold alike: no Float (the other reads every real as a double), no
// unsigned value above Int64, dates in whole seconds.
PropertyListValue sample() {
    Array many;
    // The 300 different numbers push the binary form past 255 objects, so references to them no
    // longer fit in one byte. The values run from 0 to 299 * 70000 = 20930000 and need integers of
    // different widths.
    for (int i = 0; i < 300; ++i) many.emplace_back(std::int64_t{i} * 70000);
    // The entries aim at edges of both formats: integers at the limits of Int64, empty containers
    // and strings, text beyond ASCII, and lengths too large for the short count in a binary
    // marker. The date -978307200 is the start of 1970, well before the 2001 reference.
    return Dictionary{
        {"flags", Array{true, false}},
        {"integers", Array{std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0}, std::int64_t{255},
                           std::int64_t{65536}, std::numeric_limits<std::int64_t>::max()}},
        {"reals", Array{0.1, -2.5, 1e100, std::numeric_limits<double>::infinity()}},
        {"text", Array{"", "plain", "a<b>&c \"q\" 'a'", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 \xE4\xB8\xAD", std::string(300, 'x'),
                       "tab\tline\ncarriage\rend"}},
        {"data", Array{Data(), Data::fromString(std::string(40, '\xAB'))}},
        {"dates", Array{Date{0}, Date{-978307200}, Date{736259400}}},
        {"empty", Dictionary{{"array", Array{}}, {"dict", Dictionary{}}}},
        {"many", std::move(many)},
        {"\xC3\xA9 key", Dictionary{{"nested", Array{Dictionary{{"deep", "yes"}}}}}},
    };
}

// Our writer produces the bytes and the other library reads them, so a misunderstanding shared by
// our own writer and reader would show up here.
TEST(PropertyListInteroperabilityTests, OurOutputReadsTheSameInTheOtherImplementation) {
    const PropertyListValue value = sample();
    for (PropertyListFormat format : {PropertyListFormat::binary, PropertyListFormat::xml}) {
        SCOPED_TRACE(format == PropertyListFormat::xml ? "xml" : "binary");
        const Data data = PropertyListSerialization::dataFromPropertyList(value, format);
        const Node node = format == PropertyListFormat::binary ? fromBinary(data) : fromXML(data);
        // toValue cannot work on a null node, so unreadable output must end the test here.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(toValue(node.get()), value);
    }
}

TEST(PropertyListInteroperabilityTests, TheOtherImplementationsOutputReadsTheSameInOurs) {
    // Repeated keys, text and numbers: the other writer stores each equal scalar once, so its
    // binary output is full of shared references.
    Node root(plist_new_array());
    // Appending a node or setting it in a dictionary hands it to that container, so root alone is
    // owned and freed.
    for (int i = 0; i < 9; ++i) {
        plist_t record = plist_new_dict();
        plist_dict_set_item(record, "name", plist_new_string("same"));
        plist_dict_set_item(record, "count", plist_new_uint(7));
        plist_dict_set_item(record, "tags", plist_new_array());
        plist_t inner = plist_new_array();
        for (int j = 0; j < 6; ++j) plist_array_append_item(inner, plist_new_string("shared \xC3\xA9"));
        plist_dict_set_item(record, "inner", inner);
        plist_array_append_item(root.get(), record);
    }
    // The length is passed explicitly because the bytes begin with a zero.
    plist_array_append_item(root.get(), plist_new_data("\x00\x01\xFF", 3));
    plist_array_append_item(root.get(), plist_new_date(736259400, 0));
    // A real that a float cannot hold: the other writer puts those into eight bytes.
    plist_array_append_item(root.get(), plist_new_real(0.1));
    plist_array_append_item(root.get(), plist_new_bool(1));
    // Taken from the tree in memory before it is written, so the expectation does not depend on
    // either of our readers.
    const PropertyListValue expected = toValue(root.get());

    const Data binary = toBinary(root.get());
    // 149 values, but only the containers and seven scalars are objects of their own.
    std::uint64_t objects = 0;
    // A binary property list ends in a 32-byte trailer whose bytes 8 to 15 hold the object count,
    // highest byte first. Counted from the end of the data, that is from 24 up to 16 bytes before
    // it.
    for (std::size_t i = binary.count() - 24; i < binary.count() - 16; ++i) objects = objects << 8 | binary.bytes()[i];
    // One root, three containers in each of the nine records, seven shared scalars (four keys, two
    // texts and the number 7) and the four values appended last make 39. A different count means
    // the input no longer exercises shared references as intended.
    EXPECT_EQ(objects, 1u + 27 + 7 + 4);
    EXPECT_EQ(PropertyListSerialization::propertyListFromData(binary), expected);
    EXPECT_EQ(PropertyListSerialization::propertyListFromData(toXML(root.get())), expected);
}

TEST(PropertyListInteroperabilityTests, CarriageReturnsSurviveOurXMLInTheOtherReader) {
    // XML readers turn a raw carriage return into a line feed, so our writer has to express it as
    // a character reference for it to survive. The key is covered as well as the values, and both
    // lone returns and pairs with a line feed occur.
    const PropertyListValue value = Dictionary{{"k\r\n", Array{"a\rb", "\r", "c\r\n"}}};
    const Node node = fromXML(PropertyListSerialization::dataFromPropertyList(value, PropertyListFormat::xml));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(toValue(node.get()), value);
}

} // namespace

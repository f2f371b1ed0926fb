/*
 * Wraps a pointer to one PropertyListValue and answers for it: its kind, its plain value, its
 * elements or its members. read() returns the tree, which the caller keeps; nodes, iterators and
 * text views taken from it point into that tree, so it must outlive them unchanged. The value
 * readers ask for exact alternatives, leave their out parameters untouched on a mismatch and
 * report it in the result, so raising an error is left to the caller.
 */
#pragma once

#include "Platform/Foundation/Coding/NumberValue.hpp"
#include "Platform/Foundation/Coding/ValueKind.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <cstddef>
#include <string_view>

namespace Foundation::detail {

// One value of a property list, as the decoding templates read it. Property lists have no null:
// the platform's coders write an absent value as the text "$null", read back as absent where an
// optional is expected.
class PropertyListNode {
public:
    using ElementIterator = const PropertyListValue*;
    using MemberIterator = PropertyListValue::Dictionary::const_iterator;

    static constexpr std::string_view nullText = "$null";

    // A default node points at nothing. It has to be assigned, for example by findMember, before
    // its value is read.
    PropertyListNode() = default;
    explicit PropertyListNode(const PropertyListValue* value) : value_(value) {}

    // The property list in data (binary or XML); DecodingError.dataCorrupted when it is damaged.
    static PropertyListValue read(const Data& data);

    ValueKind kind() const;

    // The whole text must match, case included, so "$NULL" is ordinary text.
    bool isNil() const {
        const std::string* text = value_->as<std::string>();
        return text && *text == nullText;
    }

    // There is no conversion from numbers: an integer 1 returns false here.
    bool boolValue(bool& out) const {
        const bool* value = value_->as<bool>();
        if (!value) return false;
        out = *value;
        return true;
    }

    // Signed, unsigned and floating values keep separate forms, so 18446744073709551615 is not
    // squeezed through a signed type. A boolean is not a number here.
    bool numberValue(NumberValue& out) const {
        if (const auto* value = value_->as<std::int64_t>()) out = NumberValue::ofSigned(*value);
        else if (const auto* unsignedValue = value_->as<std::uint64_t>()) out = NumberValue::ofUnsigned(*unsignedValue);
        else if (const auto* doubleValue = value_->as<double>()) out = NumberValue::ofFloating(*doubleValue);
        else if (const auto* floatValue = value_->as<float>()) out = NumberValue::ofFloating(*floatValue);
        else return false;
        return true;
    }

    // "$null" is not text: a required text value there is valueNotFound, as on the platform.
    bool textValue(std::string_view& out) const {
        const std::string* text = value_->as<std::string>();
        if (!text || *text == nullText) return false;
        // The view refers to the string inside the tree.
        out = *text;
        return true;
    }

    // The bytes were already decoded when the tree was read, so the outcome is either ok or
    // mismatch.
    ReadResult dataValue(Data& out) const {
        const Data* data = value_->as<Data>();
        if (!data) return ReadResult::mismatch;
        out = *data;
        return ReadResult::ok;
    }

    ReadResult dateValue(Date& out) const {
        const Date* date = value_->as<Date>();
        if (!date) return ReadResult::mismatch;
        out = *date;
        return ReadResult::ok;
    }

    // An array is contiguous, so plain pointers serve as iterators. An empty array still returns
    // true, with begin equal to end and count 0.
    bool elements(ElementIterator& begin, ElementIterator& end, std::size_t& count) const {
        const PropertyListValue::Array* array = value_->as<PropertyListValue::Array>();
        if (!array) return false;
        begin = array->data();
        end = array->data() + array->size();
        count = array->size();
        return true;
    }
    static PropertyListNode element(const ElementIterator& it) { return PropertyListNode(it); }

    bool members(MemberIterator& begin, MemberIterator& end, std::size_t& count) const {
        const PropertyListValue::Dictionary* dictionary = value_->as<PropertyListValue::Dictionary>();
        if (!dictionary) return false;
        begin = dictionary->begin();
        end = dictionary->end();
        count = dictionary->size();
        return true;
    }
    static std::string_view memberKey(const MemberIterator& it) { return it->first; }
    static PropertyListNode memberValue(const MemberIterator& it) { return PropertyListNode(&it->second); }

    // False covers both a missing key and a value that is not a dictionary. The map's std::less<>
    // lets find take the view without building a std::string.
    bool findMember(std::string_view key, PropertyListNode& out) const {
        const PropertyListValue::Dictionary* dictionary = value_->as<PropertyListValue::Dictionary>();
        if (!dictionary) return false;
        auto it = dictionary->find(key);
        if (it == dictionary->end()) return false;
        out = PropertyListNode(&it->second);
        return true;
    }

private:
    const PropertyListValue* value_ = nullptr;
};

} // namespace Foundation::detail

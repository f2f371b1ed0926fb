/*
 * Wraps one simdjson element and answers what a decoder asks of it: its kind, its scalar value, or
 * its elements and members as further nodes. The readers do not convert between kinds; they report
 * another kind as false or as a mismatch, and the out parameter is meaningful only after success.
 * A node is a light handle into the parser's memory, so nodes, iterators and text views must not
 * be used once that parser has read another document or is gone.
 */
#pragma once

#include "Platform/Foundation/Coding/NodeFormat.hpp"
#include "Platform/Foundation/Coding/NumberValue.hpp"
#include "Platform/Foundation/Coding/ValueKind.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <simdjson.h>

#include <cstddef>
#include <string_view>

namespace Foundation::detail {

// One value of a parsed JSON document (simdjson's DOM), as the decoding templates read it.
// Data is base64 text and a date is a number of seconds since the reference date, as the
// platform's JSON coders write them by default.
class JSONNode {
public:
    using ElementIterator = simdjson::dom::array::iterator;
    using MemberIterator = simdjson::dom::object::iterator;
    static constexpr NodeFormat format = NodeFormat::jsonDOM;

    // Gives callers something to pass as an out parameter; it refers to no document until a real
    // node is assigned.
    JSONNode() = default;
    explicit JSONNode(simdjson::dom::element element) : element_(element) {}

    // Folds simdjson's three number types into one kind, so 1, 18446744073709551615 and 1.5 are
    // all numbers here; numberValue tells them apart.
    ValueKind kind() const {
        switch (element_.type()) {
        case simdjson::dom::element_type::ARRAY: return ValueKind::array;
        case simdjson::dom::element_type::OBJECT: return ValueKind::dictionary;
        case simdjson::dom::element_type::INT64:
        case simdjson::dom::element_type::UINT64:
        case simdjson::dom::element_type::DOUBLE: return ValueKind::number;
        case simdjson::dom::element_type::STRING: return ValueKind::text;
        case simdjson::dom::element_type::BOOL: return ValueKind::boolean;
        case simdjson::dom::element_type::NULL_VALUE: return ValueKind::null;
        }
        return ValueKind::null;
    }

    bool isNil() const { return element_.is_null(); }

    // The numbers 0 and 1 are not taken as booleans and give false.
    bool boolValue(bool& out) const { return element_.get_bool().get(out) == simdjson::SUCCESS; }

    // Keeps the form simdjson chose, so large integers lose no digits by passing through a double.
    // It reports UINT64 just for integers above the signed range: 9223372036854775807 is signed,
    // 9223372036854775808 unsigned.
    bool numberValue(NumberValue& out) const {
        switch (element_.type()) {
        case simdjson::dom::element_type::INT64:
            // Reading without an error check is sound because the case has already settled the
            // type.
            out = NumberValue::ofSigned(element_.get_int64().value_unsafe());
            return true;
        case simdjson::dom::element_type::UINT64:
            out = NumberValue::ofUnsigned(element_.get_uint64().value_unsafe());
            return true;
        case simdjson::dom::element_type::DOUBLE:
            out = NumberValue::ofFloating(element_.get_double().value_unsafe());
            return true;
        default: return false;
        }
    }

    // The view points at the unescaped text in the parser's buffer, not at a copy.
    bool textValue(std::string_view& out) const { return element_.get_string().get(out) == simdjson::SUCCESS; }

    // Separates two failures: a value that is not text is a mismatch, while text that does not
    // decode as base64 is corrupted.
    ReadResult dataValue(Data& out) const {
        std::string_view text;
        if (!textValue(text)) return ReadResult::mismatch;
        std::optional<Data> data = Data::fromBase64Encoded(text);
        if (!data) return ReadResult::corrupted;
        out = std::move(*data);
        return ReadResult::ok;
    }

    // Accepts integers as well as fractions, since both pass through numberValue.
    ReadResult dateValue(Date& out) const {
        NumberValue number;
        if (!numberValue(number)) return ReadResult::mismatch;
        out = Date::fromTimeIntervalSinceReferenceDate(number.asDouble());
        return ReadResult::ok;
    }

    // Hands out the range together with its exact length; an empty list succeeds with begin equal
    // to end and a count of 0.
    bool elements(ElementIterator& begin, ElementIterator& end, std::size_t& count) const {
        simdjson::dom::array array;
        if (element_.get_array().get(array) != simdjson::SUCCESS) return false;
        begin = array.begin();
        end = array.end();
        count = array.size();
        // The tape saturates the count of very long lists.
        if (count >= 0xFFFFFF) {
            // A stored count of 16777215 may mean that many or more, so the list is walked once to
            // find out.
            count = 0;
            for (ElementIterator it = begin; it != end; ++it) ++count;
        }
        return true;
    }
    static JSONNode element(const ElementIterator& it) { return JSONNode(*it); }

    bool members(MemberIterator& begin, MemberIterator& end, std::size_t& count) const {
        simdjson::dom::object object;
        if (element_.get_object().get(object) != simdjson::SUCCESS) return false;
        begin = object.begin();
        end = object.end();
        count = object.size();
        // Objects store their count in the same limited field as lists, hence the same recount.
        if (count >= 0xFFFFFF) {
            count = 0;
            for (MemberIterator it = begin; it != end; ++it) ++count;
        }
        return true;
    }
    static std::string_view memberKey(const MemberIterator& it) { return it.key(); }
    static JSONNode memberValue(const MemberIterator& it) { return JSONNode(it.value()); }

    // Searches the members from the front, so each lookup costs time in proportion to the object's
    // size and the first of several equal keys wins. A member holding null counts as found; false
    // means a missing key or a value that is not an object.
    bool findMember(std::string_view key, JSONNode& out) const {
        simdjson::dom::object object;
        if (element_.get_object().get(object) != simdjson::SUCCESS) return false;
        simdjson::dom::element value;
        if (object.at_key(key).get(value) != simdjson::SUCCESS) return false;
        out = JSONNode(value);
        return true;
    }

private:
    simdjson::dom::element element_;
};

} // namespace Foundation::detail

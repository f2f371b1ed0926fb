/*
 * Collects a sequence of write calls into one property-list tree and turns it into bytes. Values
 * pass through place, which makes them the root or adds them to the innermost open container.
 * Opening a container pushes its node on stack_ and ending it pops it, so the calls must be
 * balanced, and within a dictionary each value needs a writeKey before it.
 */
#include "Platform/Foundation/PropertyList/PropertyListBuilder.hpp"

#include "Platform/Foundation/Coding/EncodingError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"

namespace Foundation::detail {

namespace {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUTF8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t length;
        // These bounds apply to the second byte only. After 0xED it may not exceed 0x9F, so ED A0
        // 80, which would be the surrogate U+D800, is refused.
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) length = 2;
        else if (c == 0xE0) length = 3, low = 0xA0;
        else if (c >= 0xE1 && c <= 0xEC) length = 3;
        else if (c == 0xED) length = 3, high = 0x9F;
        else if (c >= 0xEE && c <= 0xEF) length = 3;
        else if (c == 0xF0) length = 4, low = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) length = 4;
        else if (c == 0xF4) length = 4, high = 0x8F;
        else return false;
        if (static_cast<std::size_t>(end - p) < length) return false;
        if (p[1] < low || p[1] > high) return false;
        for (std::size_t i = 2; i < length; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        p += length;
    }
    return true;
}

} // namespace

bool PropertyListBuilder::writeText(std::string_view value) {
    // On false nothing has been added to the tree.
    if (!isValidUTF8(value)) return false;
    place(PropertyListValue(value));
    return true;
}

bool PropertyListBuilder::writeKey(std::string_view key) {
    if (!isValidUTF8(key)) return false;
    // The key waits in the open container until place uses it, so a container must be open.
    stack_.back().pendingKey.assign(key.data(), key.size());
    return true;
}

PropertyListValue* PropertyListBuilder::place(PropertyListValue value) {
    if (stack_.empty()) {
        root_ = std::move(value);
        return &root_;
    }
    Open& open = stack_.back();
    // A container is written only while it is the innermost one, so the pointers on the stack
    // stay valid.
    if (auto* array = open.node->as<PropertyListValue::Array>()) {
        array->push_back(std::move(value));
        return &array->back();
    }
    auto* dictionary = open.node->as<PropertyListValue::Dictionary>();
    // A repeated key replaces the earlier value.
    auto [it, inserted] = dictionary->insert_or_assign(std::move(open.pendingKey), std::move(value));
    open.pendingKey.clear();
    return &it->second;
}

Data PropertyListBuilder::data(PropertyListFormat format) const {
    try {
        return PropertyListSerialization::dataFromPropertyList(root_, format);
    } catch (const PropertyListError& error) {
        throw EncodingError::invalidValue({}, "The value could not be written as a property list: " + error.message());
    }
}

} // namespace Foundation::detail

/*
 * Keeps header fields in a vector and finds them by linear search, comparing names without regard
 * to ASCII case. Both set and add look for the name before appending, so a name occurs at most
 * once and a search can stop at its first match. The constructor and remove work through set,
 * which keeps that rule in one place for them.
 */
#include "Platform/Foundation/URLSession/HTTPHeaderFields.hpp"

#include <algorithm>

namespace Foundation {
namespace {

// Written out for ASCII, so the result does not depend on the process's C locale.
constexpr unsigned char lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// RFC 9110 tchar.
constexpr bool isTokenCharacter(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

HTTPHeaderFields::HTTPHeaderFields(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    fields_.reserve(fields.size());
    // Going through set rather than add makes {"A", "1"}, {"a", "2"} a single field "A" with the
    // value "2".
    for (const auto& [name, value] : fields) set(name, std::string(value));
}

bool HTTPHeaderFields::namesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool HTTPHeaderFields::isValidName(std::string_view name) {
    // The empty test is needed because all_of is true for an empty range.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return isTokenCharacter(static_cast<unsigned char>(c));
    });
}

bool HTTPHeaderFields::isValidValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the < 0x20 test; as
        // unsigned they are accepted. An empty value is valid.
        auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7f;
    });
}

const std::string* HTTPHeaderFields::find(std::string_view name) const {
    for (const Field& field : fields_)
        if (namesEqual(field.name, name)) return &field.value;
    return nullptr;
}

std::optional<std::string> HTTPHeaderFields::value(std::string_view name) const {
    if (const std::string* found = find(name)) return *found;
    return std::nullopt;
}

void HTTPHeaderFields::set(std::string_view name, std::optional<std::string> value) {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const Field& field) { return namesEqual(field.name, name); });
    if (!value) {
        // Removing a name that is not there does nothing.
        if (it != fields_.end()) fields_.erase(it);
        return;
    }
    if (it != fields_.end()) {
        // Only the value changes, so the field keeps its position and its first spelling.
        it->value = std::move(*value);
    } else {
        fields_.push_back({std::string(name), std::move(*value)});
    }
}

void HTTPHeaderFields::add(std::string_view name, std::string_view value) {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const Field& field) { return namesEqual(field.name, name); });
    if (it == fields_.end()) {
        fields_.push_back({std::string(name), std::string(value)});
        return;
    }
    // Adding "b" to a field that holds "a" leaves one field with "a, b".
    it->value.append(", ");
    it->value.append(value);
}

void HTTPHeaderFields::remove(std::string_view name) { set(name, std::nullopt); }

bool operator==(const HTTPHeaderFields& a, const HTTPHeaderFields& b) {
    // Passing both end iterators makes lists of different lengths unequal. Field's own == is not
    // used because it compares names with regard to case.
    return std::equal(a.fields_.begin(), a.fields_.end(), b.fields_.begin(), b.fields_.end(),
                      [](const HTTPHeaderFields::Field& x, const HTTPHeaderFields::Field& y) {
                          return HTTPHeaderFields::namesEqual(x.name, y.name) && x.value == y.value;
                      });
}

} // namespace Foundation

#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Foundation {

// HTTP header fields in the order they were first set. Names compare without regard to ASCII
// case, as HTTP wants; a name keeps the spelling it was first given.
class HTTPHeaderFields {
public:
    struct Field {
        std::string name;
        std::string value;
        friend bool operator==(const Field&, const Field&) = default;
    };

    HTTPHeaderFields() = default;
    // Each pair is set in turn (a repeated name keeps the last value).
    HTTPHeaderFields(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

    std::optional<std::string> value(std::string_view name) const;
    // The stored value without a copy; null when absent. Valid until the fields change.
    const std::string* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }

    // Replaces the value of the field (or adds the field); an absent value removes it.
    void set(std::string_view name, std::optional<std::string> value);
    // Appends to an existing value with ", " between, or adds the field.
    void add(std::string_view name, std::string_view value);
    void remove(std::string_view name);

    std::size_t count() const { return fields_.size(); }
    bool isEmpty() const { return fields_.empty(); }
    std::vector<Field>::const_iterator begin() const { return fields_.begin(); }
    std::vector<Field>::const_iterator end() const { return fields_.end(); }

    // Same fields in the same order (names compared without regard to case).
    friend bool operator==(const HTTPHeaderFields& a, const HTTPHeaderFields& b);

    static bool namesEqual(std::string_view a, std::string_view b);
    // A name is a non-empty HTTP token; a value holds no control character except tab.
    static bool isValidName(std::string_view name);
    static bool isValidValue(std::string_view value);

private:
    std::vector<Field> fields_;
};

} // namespace Foundation

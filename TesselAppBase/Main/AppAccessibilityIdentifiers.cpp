/*
 * Defines the identifier builders that the header only declares, by giving the builder macros
 * function bodies and including the same table again. Each body formats its numbers into stack
 * buffers and joins them with the literal texts.
 */
#include "TesselAppBase/Main/AppAccessibilityIdentifiers.hpp"

#include <charconv>
#include <cstddef>
#include <initializer_list>

namespace {

// Room for any 64-bit value: 19 digits and a sign.
constexpr std::size_t maxDecimalLength = 20;

// Holds the digits without a terminating null, so they are read through text(), whose view is
// valid only while this object lives.
struct Decimal {
    char digits[maxDecimalLength];
    std::size_t length;

    explicit Decimal(std::int64_t value) {
        // Cannot fail: the buffer fits the longest value.
        auto end = std::to_chars(digits, digits + maxDecimalLength, value).ptr;
        // For -42 the end lies three characters in, so length is 3.
        length = static_cast<std::size_t>(end - digits);
    }
    std::string_view text() const { return {digits, length}; }
};

// One allocation of the exact size.
std::string concatenate(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (auto part : parts) size += part.size();
    std::string result;
    result.reserve(size);
    for (auto part : parts) result.append(part);
    return result;
}

} // namespace

// The Decimal temporaries last until the full expression ends, after concatenate has copied their
// text. Prefix "a_", infix "_", section 2 and item 5 give "a_2_5".
#define TESSEL_A11Y_INDEX_PATH_BUILDER(path, member, prefix, infix)                                \
    std::string TesselAppBase::AppAccessibilityIdentifiers::path::member(std::int64_t section,    \
                                                                          std::int64_t item) {     \
        return concatenate({prefix, Decimal(section).text(), infix, Decimal(item).text()});       \
    }
#define TESSEL_A11Y_INDEX_BUILDER(path, member, prefix)                                            \
    std::string TesselAppBase::AppAccessibilityIdentifiers::path::member(std::int64_t index) {    \
        return concatenate({prefix, Decimal(index).text()});                                       \
    }
#include "TesselAppBase/Main/AppAccessibilityIdentifiersTable.hpp"

/*
 * Wraps a one-byte enum so that a search result kind compares like a plain enum, converts to and
 * from text, and can key an unordered container.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace Entityset {

// A kind of search result that a search may ask for.
class SearchResultsItemType {
public:
    enum Case : std::uint8_t {
        recipe,
        tip,
        user,
    };
    static constexpr bool codesAsRawValue = true;

    constexpr SearchResultsItemType(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    std::string_view rawValue() const;
    static std::optional<SearchResultsItemType> fromRawValue(std::string_view raw);
    static std::span<const SearchResultsItemType> allCases();

private:
    Case value_;
};

} // namespace Entityset

// Hashes the underlying number, reached by converting first to Case and then to std::uint8_t.
// Equal kinds hold the same number, so they hash alike.
template <>
struct std::hash<Entityset::SearchResultsItemType> {
    std::size_t operator()(Entityset::SearchResultsItemType type) const noexcept {
        return std::hash<std::uint8_t>{}(static_cast<std::uint8_t>(static_cast<Entityset::SearchResultsItemType::Case>(type)));
    }
};

#pragma once

#include "Platform/Foundation/Text/Locale.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Core {

// A country or territory by its ISO 3166-1 alpha-2 code, kept as given (no validation, no case
// change).
class ISO3166Country {
public:
    class ISOCallingCodes;

    explicit ISO3166Country(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string& rawValue() const { return rawValue_; }

    // Every region code the platform's locale data lists, in its order. Built once.
    static std::span<const ISO3166Country> allCases();

    // "+44" for GB; absent for a code without an entry (the lookup is case-sensitive).
    std::optional<std::string> callingCode() const;
    // Each UTF-16 unit moved to the regional indicators (A -> U+1F1E6); no letter check.
    std::optional<std::string> flagEmoji() const;
    // The platform's name of the region in the given locale; absent when it has none.
    std::optional<std::string> localizedName(const Foundation::Locale& locale) const;

    friend bool operator==(const ISO3166Country&, const ISO3166Country&) = default;

private:
    std::string rawValue_;
};

} // namespace Core

template <>
struct std::hash<Core::ISO3166Country> {
    std::size_t operator()(const Core::ISO3166Country& country) const noexcept {
        return std::hash<std::string>{}(country.rawValue());
    }
};

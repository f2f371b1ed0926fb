#pragma once

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/PropertyList/PropertyListDecoder.hpp"
#include "Platform/Foundation/PropertyList/PropertyListEncoder.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Keystash::UserDefaults {

// How a value that encodes itself becomes byte data: the platform's JSON coders, or its
// property-list coders (binary output). Every call uses a fresh coder with default settings; the
// coder's error reaches the caller unchanged.
class CodingStrategy {
public:
    enum Case : std::uint8_t { json, plist };

    constexpr CodingStrategy(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // "json" or "plist", as log messages show it.
    std::string_view name() const;

    template <Foundation::Encodable T>
    Foundation::Data encode(const T& value) const {
        if (value_ == json) return Foundation::JSONEncoder().encode(value);
        return Foundation::PropertyListEncoder().encode(value);
    }

    template <Foundation::Decodable T>
    T decode(const Foundation::Data& data) const {
        if (value_ == json) return Foundation::JSONDecoder().decode<T>(data);
        return Foundation::PropertyListDecoder().decode<T>(data);
    }

private:
    Case value_;
};

} // namespace Keystash::UserDefaults

template <>
struct std::hash<Keystash::UserDefaults::CodingStrategy> {
    std::size_t operator()(Keystash::UserDefaults::CodingStrategy strategy) const noexcept {
        return std::hash<int>{}(static_cast<int>(static_cast<Keystash::UserDefaults::CodingStrategy::Case>(strategy)));
    }
};

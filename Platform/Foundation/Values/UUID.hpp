#pragma once

#include "Platform/Base/Hash.hpp"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// A 128-bit universally unique identifier.
class UUID {
public:
    // A new random (version 4, RFC 4122 variant) identifier from the system's random source.
    UUID();
    constexpr explicit UUID(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // The 8-4-4-4-12 form in either letter case; absent for anything else.
    static std::optional<UUID> fromString(std::string_view text);

    // 36 characters: upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by "-".
    std::string uuidString() const;
    constexpr const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    friend constexpr bool operator==(const UUID&, const UUID&) = default;
    friend constexpr auto operator<=>(const UUID&, const UUID&) = default;

private:
    std::array<std::uint8_t, 16> bytes_;
};

} // namespace Foundation

template <>
struct std::hash<Foundation::UUID> {
    std::size_t operator()(const Foundation::UUID& uuid) const noexcept {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            high = (high << 8) | uuid.bytes()[i];
            low = (low << 8) | uuid.bytes()[i + 8];
        }
        return Base::hashValues(high, low);
    }
};

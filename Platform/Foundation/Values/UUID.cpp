/*
 * Creates random identifiers and converts them to and from their 36-character text. Parsing and
 * formatting share the same hyphen positions and take the bytes in array order, so formatted text
 * parses back to the same value.
 */
#include "Platform/Foundation/Values/UUID.hpp"

#include "Platform/Base/Assertions.hpp"

#include <cerrno>
#include <sys/random.h>

namespace Foundation {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isHyphenPosition(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

} // namespace

UUID::UUID() : bytes_{} {
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from what is already filled.
    while (filled < bytes_.size()) {
        ssize_t got = ::getrandom(bytes_.data() + filled, bytes_.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            Base::fatalError("UUID: the system's random source failed");
        }
        filled += static_cast<std::size_t>(got);
    }
    // Overwrites the version and variant bits, leaving 122 random bits: a byte 6 of 0xAB becomes
    // 0x4B.
    bytes_[6] = static_cast<std::uint8_t>((bytes_[6] & 0x0F) | 0x40);
    bytes_[8] = static_cast<std::uint8_t>((bytes_[8] & 0x3F) | 0x80);
}

std::optional<UUID> UUID::fromString(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < 36;) {
        if (isHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        int high = hexValue(text[i]);
        // Each group has an even number of digits, so a pair never straddles a hyphen and i + 1
        // stays within the 36 characters.
        int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return UUID(bytes);
}

std::string UUID::uuidString() const {
    std::string text(36, '-');
    std::size_t out = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        // The text starts as all hyphens, so skipping a position leaves one in place.
        if (isHyphenPosition(out)) ++out;
        text[out++] = hexDigits[bytes_[i] >> 4];
        text[out++] = hexDigits[bytes_[i] & 15];
    }
    return text;
}

} // namespace Foundation

#include "Frameworks/Core/Main/Concepts/ISO3166Country.hpp"

#include "Frameworks/Core/Main/Concepts/ISOCallingCodes.hpp"

#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <vector>

namespace Core {

std::span<const ISO3166Country> ISO3166Country::allCases() {
    static const std::vector<ISO3166Country> countries = [] {
        const auto& codes = Foundation::Locale::isoRegionCodes();
        std::vector<ISO3166Country> result;
        result.reserve(codes.size());
        for (const std::string& code : codes) result.emplace_back(code);
        return result;
    }();
    return countries;
}

std::optional<std::string> ISO3166Country::callingCode() const { return ISOCallingCodes::callingCode(rawValue_); }

std::optional<std::string> ISO3166Country::flagEmoji() const {
    // The offset from an ASCII capital to its regional indicator symbol.
    constexpr char32_t offset = 0x1F1A5;
    std::string result;
    result.reserve(rawValue_.size() * 4);
    // Every sum lies in U+1F1A5...U+2F1A4: four UTF-8 bytes, never a surrogate.
    const auto append = [&](char32_t unit) { return Foundation::appendUTF8(result, unit + offset); };
    // Ill-formed bytes count as U+FFFD, as the platform's text decoding reads them.
    std::string repaired;
    std::string_view bytes = rawValue_;
    if (!Foundation::isValidUTF8(bytes)) {
        repaired = Foundation::repairingUTF8(bytes);
        bytes = repaired;
    }
    // Walk the UTF-16 units of the well-formed text.
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t scalar = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (std::size_t k = 1; k < length; ++k) scalar = (scalar << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        i += length;
        if (scalar >= 0x10000) {
            if (!append(0xD800 + ((scalar - 0x10000) >> 10)) || !append(0xDC00 + ((scalar - 0x10000) & 0x3FF)))
                return std::nullopt;
        } else if (!append(scalar)) {
            return std::nullopt;
        }
    }
    return result;
}

std::optional<std::string> ISO3166Country::localizedName(const Foundation::Locale& locale) const {
    return locale.localizedStringForRegionCode(rawValue_);
}

} // namespace Core

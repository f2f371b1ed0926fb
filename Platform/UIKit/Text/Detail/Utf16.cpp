/*
 * Converts text between UTF-8 and UTF-16, putting U+FFFD in place of whatever cannot be decoded,
 * so neither direction fails. NSAttributedString's constructor decodes its input here and, when
 * that input was ill-formed, encodes the result back so that both of its copies hold the same
 * text.
 */
#include "Platform/UIKit/Text/Detail/Utf16.hpp"

#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <cstdint>

namespace UIKit::detail {

namespace {

// Above U+FFFF a scalar becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose top bits
// 0x3D give 0xD83D and low ten bits 0x200 give 0xDE00.
void appendUTF16(std::u16string& out, char32_t scalar) {
    if (scalar < 0x10000) {
        out.push_back(static_cast<char16_t>(scalar));
    } else {
        scalar -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (scalar >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (scalar & 0x3FF)));
    }
}

constexpr char32_t replacement = 0xFFFD;

} // namespace

std::u16string utf16FromUTF8(std::string_view text, bool* wellFormed) {
    bool clean = true;
    std::u16string out;
    // Enough for any input: one to three bytes yield one unit, and four yield two.
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(static_cast<char16_t>(lead));
            ++i;
            continue;
        }
        // The sequence length and the allowed range of the second byte (Unicode table 3-7).
        std::size_t length = 0;
        // Only the second byte's range varies. The narrower ranges below shut out overlong forms
        // (after E0 and F0), surrogates (after ED) and scalars above U+10FFFF (after F4).
        std::uint8_t low = 0x80, high = 0xBF;
        char32_t scalar = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            scalar = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            scalar = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            scalar = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out.push_back(static_cast<char16_t>(replacement));
            clean = false;
            ++i;
            continue;
        }
        std::size_t consumed = 1;
        bool valid = true;
        for (; consumed < length; ++consumed) {
            if (i + consumed >= size) {
                valid = false;
                break;
            }
            const std::uint8_t byte = bytes[i + consumed];
            const std::uint8_t min = consumed == 1 ? low : 0x80;
            const std::uint8_t max = consumed == 1 ? high : 0xBF;
            if (byte < min || byte > max) {
                valid = false;
                break;
            }
            scalar = (scalar << 6) | (byte & 0x3F);
        }
        if (valid) {
            appendUTF16(out, scalar);
        } else {
            out.push_back(static_cast<char16_t>(replacement));
            clean = false;
        }
        // On failure consumed leaves out the offending byte, which is then read again as a lead:
        // E2 82 41 gives one U+FFFD and then "A".
        i += consumed;
    }
    if (wellFormed != nullptr) *wellFormed = clean;
    return out;
}

std::string utf8FromUTF16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] <= 0xDFFF;
        if (pair) {
            Foundation::appendUTF8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            // The low half was used with the high one, so step over it.
            ++i;
        } else if (!Foundation::appendUTF8(out, unit)) {
            // A lone surrogate.
            Foundation::appendUTF8(out, replacement);
        }
    }
    return out;
}

} // namespace UIKit::detail

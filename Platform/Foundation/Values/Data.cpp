/*
 * Converts between raw bytes and base64 text in groups of three bytes and four characters.
 * Encoding cuts each 24-bit group into 6-bit indexes into one alphabet string. Decoding reverses
 * this through a 256-entry table built from the same string at compile time, so both directions
 * agree. A decoding failure discards the bytes gathered so far.
 */
#include "Platform/Foundation/Values/Data.hpp"

#include <array>

namespace Foundation {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// 0-63 for alphabet characters, 64 for "=", 255 for everything else.
constexpr std::array<std::uint8_t, 256> decodingTable = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(255);
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = i;
    table['='] = 64;
    return table;
}();

} // namespace

std::string Data::base64EncodedString() const {
    std::string out;
    // Rounds up to whole groups, because padding fills the last one: 4 bytes give (4 + 2) / 3 * 4
    // = 8 characters. The unchecked writes through `o` depend on this size.
    out.resize((bytes_.size() + 2) / 3 * 4);
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes_.size(); i += 3) {
        std::uint32_t triple = (std::uint32_t{bytes_[i]} << 16) | (std::uint32_t{bytes_[i + 1]} << 8) | bytes_[i + 2];
        *o++ = alphabet[(triple >> 18) & 63];
        *o++ = alphabet[(triple >> 12) & 63];
        *o++ = alphabet[(triple >> 6) & 63];
        *o++ = alphabet[triple & 63];
    }
    std::size_t rest = bytes_.size() - i;
    if (rest > 0) {
        // The absent low bytes count as zero bits, so the single byte 0x4D becomes "TQ==".
        std::uint32_t triple = std::uint32_t{bytes_[i]} << 16;
        if (rest == 2) triple |= std::uint32_t{bytes_[i + 1]} << 8;
        *o++ = alphabet[(triple >> 18) & 63];
        *o++ = alphabet[(triple >> 12) & 63];
        *o++ = rest == 2 ? alphabet[(triple >> 6) & 63] : '=';
        *o++ = '=';
    }
    return out;
}

std::optional<Data> Data::fromBase64Encoded(std::string_view text) {
    // Empty text passes, skips the loop and yields an empty Data.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint8_t v[4];
        for (int k = 0; k < 4; ++k) v[k] = decodingTable[static_cast<unsigned char>(text[i + k])];
        const bool last = i + 4 == text.size();
        // "=" only at the end, as "xx==" or "xxx=".
        int padding = 0;
        if (v[3] == 64) {
            if (!last) return std::nullopt;
            padding = v[2] == 64 ? 2 : 1;
        }
        // A "=" maps to 64 and fails here too, which rejects "x===" and "xx=x".
        for (int k = 0; k < 4 - padding; ++k) {
            if (v[k] > 63) return std::nullopt;
        }
        std::uint32_t quad = (std::uint32_t{v[0]} << 18) | (std::uint32_t{v[1]} << 12);
        if (padding < 2) quad |= std::uint32_t{v[2]} << 6;
        if (padding < 1) quad |= v[3];
        bytes.push_back(static_cast<std::uint8_t>(quad >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(quad >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(quad));
    }
    return Data(std::move(bytes));
}

} // namespace Foundation

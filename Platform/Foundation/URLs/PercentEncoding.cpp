/*
 * Writes text with percent escapes and reads it back. The text encoder and the validator share
 * utf8SequenceLength, which lets them walk one character at a time, so the encoder keeps or
 * escapes a character as a whole. Decoding goes the other way round: escapes become raw bytes
 * first, and only the finished result is checked as UTF-8.
 */
#include "Platform/Foundation/URLs/PercentEncoding.hpp"

namespace Foundation {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The length of the UTF-8 sequence that starts at text[i], or 0 when it is malformed.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms, and 80 to BF are
    // continuation bytes, which cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;       // no overlongs
        if (lead == 0xED) high = 0x9F;      // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;       // no overlongs
        if (lead == 0xF4) high = 0x8F;      // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Keeps the reads below inside text when a sequence is cut short: E2 82 at the end needs 3
    // bytes and has 2.
    if (i + length > text.size()) return 0;
    unsigned char second = byte(i + 1);
    if (second < low || second > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

} // namespace

namespace detail {

bool isValidUTF8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = utf8SequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool appendPercentEncoded(std::string& out, std::string_view text, const PercentEncoding& allowed) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = utf8SequenceLength(text, i);
        if (length == 0) return false;
        // A non-ASCII character is escaped byte by byte when the set excludes it: U+00E9 is C3 A9
        // and becomes "%C3%A9".
        if (length == 1 ? allowed.allows(text[i]) : allowed.allowsNonASCII()) {
            out.append(text, i, length);
        } else {
            for (std::size_t k = i; k < i + length; ++k) {
                auto byte = static_cast<unsigned char>(text[k]);
                out.push_back('%');
                out.push_back(hexDigits[byte >> 4]);
                out.push_back(hexDigits[byte & 15]);
            }
        }
        i += length;
    }
    return true;
}

void appendPercentEncodedBytes(std::string& out, std::string_view bytes, const PercentEncoding& allowed) {
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && allowed.allows(c)) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(hexDigits[byte >> 4]);
            out.push_back(hexDigits[byte & 15]);
        }
    }
}

std::optional<std::string> percentDecodedBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Two digits must follow: for "%41" i + 2 is 2 and the size 3, while "%4" has size 2 and
        // is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        int high = hexValue(text[i + 1]);
        int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        // The loop's own step passes the last digit, and decoded output is not scanned again:
        // "%2541" gives "%41", not "A".
        i += 2;
    }
    return out;
}

std::string decodedOrVerbatim(std::string_view text) {
    // Without a % there is nothing to decode, and the text is returned without a UTF-8 check.
    if (text.find('%') == std::string_view::npos) return std::string(text);
    if (auto decoded = removingPercentEncoding(text)) return std::move(*decoded);
    return std::string(text);
}

} // namespace detail

std::optional<std::string> addingPercentEncoding(std::string_view text, const PercentEncoding& allowed) {
    std::string out;
    out.reserve(text.size());
    if (!detail::appendPercentEncoded(out, text, allowed)) return std::nullopt;
    return out;
}

std::optional<std::string> removingPercentEncoding(std::string_view text) {
    auto decoded = detail::percentDecodedBytes(text);
    // One character may span several escapes, so validity can only be judged on the whole: "%C3"
    // alone fails, "%C3%A9" passes.
    if (!decoded || !detail::isValidUTF8(*decoded)) return std::nullopt;
    return decoded;
}

} // namespace Foundation

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// The characters that percent-encoding leaves as they are: a set of ASCII characters, and whether
// every non-ASCII character is left too. Every other character is written as the "%XX" escapes of
// its UTF-8 bytes. The named sets are the platform's URL component sets.
class PercentEncoding {
public:
    // Letters, digits and - . _ ~ ! $ & ' ( ) * + , ; = : @ / ?
    static constexpr PercentEncoding urlQueryAllowed() { return unreservedAnd("!$&'()*+,;=:@/?"); }
    static constexpr PercentEncoding urlFragmentAllowed() { return unreservedAnd("!$&'()*+,;=:@/?"); }
    static constexpr PercentEncoding urlPathAllowed() { return unreservedAnd("!$&'()*+,;=:@/"); }
    static constexpr PercentEncoding urlHostAllowed() { return unreservedAnd("!$&'()*+,;=:[]"); }
    static constexpr PercentEncoding urlUserAllowed() { return unreservedAnd("!$&'()*+,;="); }
    static constexpr PercentEncoding urlPasswordAllowed() { return unreservedAnd("!$&'()*+,;="); }
    // The RFC 3986 unreserved characters: letters, digits and - . _ ~
    static constexpr PercentEncoding unreserved() { return unreservedAnd(""); }

    // Exactly the given ASCII characters (non-ASCII bytes in the argument are ignored).
    static constexpr PercentEncoding allowing(std::string_view asciiCharacters) {
        PercentEncoding set;
        for (char c : asciiCharacters) set.insert(c);
        return set;
    }

    constexpr PercentEncoding adding(std::string_view asciiCharacters) const {
        PercentEncoding set = *this;
        for (char c : asciiCharacters) set.insert(c);
        return set;
    }
    constexpr PercentEncoding removing(std::string_view asciiCharacters) const {
        PercentEncoding set = *this;
        for (char c : asciiCharacters) set.erase(c);
        return set;
    }
    // Every character not in this set (non-ASCII characters included when this set excludes them).
    constexpr PercentEncoding inverted() const {
        PercentEncoding set;
        set.bits_ = {~bits_[0], ~bits_[1]};
        set.nonASCIIAllowed_ = !nonASCIIAllowed_;
        return set;
    }

    constexpr bool allows(char c) const {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) return nonASCIIAllowed_;
        return (bits_[byte >> 6] >> (byte & 63)) & 1;
    }
    constexpr bool allowsNonASCII() const { return nonASCIIAllowed_; }

    friend constexpr bool operator==(const PercentEncoding&, const PercentEncoding&) = default;

private:
    constexpr PercentEncoding() = default;

    static constexpr PercentEncoding unreservedAnd(std::string_view more) {
        PercentEncoding set;
        for (char c = 'a'; c <= 'z'; ++c) set.insert(c);
        for (char c = 'A'; c <= 'Z'; ++c) set.insert(c);
        for (char c = '0'; c <= '9'; ++c) set.insert(c);
        for (char c : std::string_view("-._~")) set.insert(c);
        for (char c : more) set.insert(c);
        return set;
    }
    constexpr void insert(char c) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) bits_[byte >> 6] |= std::uint64_t{1} << (byte & 63);
    }
    constexpr void erase(char c) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) bits_[byte >> 6] &= ~(std::uint64_t{1} << (byte & 63));
    }

    std::array<std::uint64_t, 2> bits_{};
    bool nonASCIIAllowed_ = false;
};

// Replaces every character outside `allowed` by the percent escapes of its UTF-8 bytes. Absent when
// the text is not valid UTF-8.
std::optional<std::string> addingPercentEncoding(std::string_view text, const PercentEncoding& allowed);

// Decodes every "%XX" escape. Absent when an escape is malformed ("%", "%4", "%zz") or when the
// decoded bytes are not valid UTF-8.
std::optional<std::string> removingPercentEncoding(std::string_view text);

namespace detail {
// Appends the encoded text to out; false (out partly written) when the text is not valid UTF-8.
bool appendPercentEncoded(std::string& out, std::string_view text, const PercentEncoding& allowed);
// Byte by byte: every byte outside an ASCII set is escaped, so any bytes encode (file names,
// components of unknown origin). Non-ASCII bytes are escaped whatever allowsNonASCII() says.
void appendPercentEncodedBytes(std::string& out, std::string_view bytes, const PercentEncoding& allowed);
// The decoded text, or the text as written when its escapes do not decode to UTF-8.
std::string decodedOrVerbatim(std::string_view text);
// Decodes every "%XX" escape into its byte, whatever bytes result; absent for a malformed escape.
std::optional<std::string> percentDecodedBytes(std::string_view text);
// Whether the bytes are valid UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool isValidUTF8(std::string_view bytes);
} // namespace detail

} // namespace Foundation

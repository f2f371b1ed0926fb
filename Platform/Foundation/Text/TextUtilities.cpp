/*
 * Maps case, counts, trims, repairs and finds cut points in UTF-8 text. Pure ASCII input takes a
 * plain byte path where one exists; other text is decoded or handed to ICU. Case mapping and
 * grapheme counting work on a repaired copy when the input is ill-formed, while finding the last
 * grapheme stays on the caller's bytes because it answers with an offset into them. The two
 * grapheme functions share one break iterator per thread, which outlives each call, so they detach
 * their text from it before returning.
 */
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace Foundation {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

bool isASCII(std::string_view text) {
    std::size_t i = 0;
    // Eight bytes at a time: no byte has its top bit set.
    for (; i + 8 <= text.size(); i += 8) {
        // Copying into the word avoids a misaligned read, as the text may start at any address.
        // For 11 bytes this loop tests the first 8 and the next one the last 3.
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ULL) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) & 0x80) return false;
    return true;
}

const std::uint8_t* bytes(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

std::int32_t icuLength(std::string_view text) {
    // ICU indexes with int32_t; text of 2 GiB or more is not a case we serve.
    return text.size() > std::size_t(INT32_MAX) ? INT32_MAX : std::int32_t(text.size());
}

// Well-formed text as it is; other text repaired into `storage`.
std::string_view wellFormed(std::string_view text, std::string& storage) {
    // The result views either the caller's text or `storage`, so both must outlive it.
    if (isValidUTF8(text)) return text;
    storage = repairingUTF8(text);
    return storage;
}

// `asciiMap` must agree with `mapper` on ASCII, since the input alone decides which of them runs.
// The ASCII path maps byte for byte; the ICU path may change the length, as "ß" becomes "SS".
template <class Mapper>
std::string mapCase(std::string_view text, char (*asciiMap)(char), Mapper mapper) {
    if (isASCII(text)) {
        std::string out(text);
        for (char& c : out) c = asciiMap(c);
        return out;
    }
    std::string storage;
    const std::string_view input = wellFormed(text, storage);
    std::string out;
    // Only a first guess: lower-casing "İ" turns 2 bytes into 3, and the sink lets the string
    // grow.
    out.reserve(input.size());
    icu::StringByteSink<std::string> sink(&out);
    UErrorCode status = U_ZERO_ERROR;
    // The empty locale is the root: the same mapping for every language.
    mapper("", 0, icu::StringPiece(input.data(), icuLength(input)), sink, nullptr, status);
    // A failed mapping gives the text back unmapped but still well-formed, so callers see no
    // error.
    if (U_FAILURE(status)) return std::string(input);
    return out;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }
char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c; }

bool isControlOrFormat(UChar32 c) {
    const auto type = u_charType(c);
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
}

// Making a break iterator loads rules; each thread keeps one. None when ICU cannot make it.
icu::BreakIterator* characterBreakIterator() {
    // The initializer runs once per thread. A failure is kept as null for the life of that thread,
    // and the callers then use their simpler fallbacks.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return iterator.get();
}

// Leaves no pointer to the text behind in the thread's iterator, and closes the text.
void detachText(icu::BreakIterator& iterator, UText* utext) {
    UErrorCode resetStatus = U_ZERO_ERROR;
    // Setting an empty text makes the iterator drop its reference to the caller's bytes. The
    // iterator keeps its own shallow clone of a UText, so both can be closed here.
    UText* empty = utext_openUTF8(nullptr, "", 0, &resetStatus);
    if (U_SUCCESS(resetStatus)) iterator.setText(empty, resetStatus);
    utext_close(empty);
    utext_close(utext);
}

} // namespace

bool isValidUTF8(std::string_view text) {
    if (isASCII(text)) return true;
    const std::uint8_t* s = bytes(text);
    const std::int32_t length = icuLength(text);
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // U8_NEXT gives a negative value for an ill-formed sequence.
        if (c < 0) return false;
    }
    // Non-ASCII text longer than icuLength's cap was read only in part, so it is not reported as
    // valid.
    return std::size_t(length) == text.size();
}

std::string repairingUTF8(std::string_view text) {
    if (isASCII(text)) return std::string(text);
    std::string out;
    // U+FFFD takes 3 bytes and can replace a single one, so the result may outgrow the input:
    // "a\xFF" goes from 2 bytes to 4. The spare 8 bytes cover a few such repairs without
    // reallocation.
    out.reserve(text.size() + 8);
    const std::uint8_t* s = bytes(text);
    const std::int32_t length = icuLength(text);
    for (std::int32_t i = 0; i < length;) {
        // U8_NEXT moves `i` past the whole sequence, so `start` is kept to copy the original bytes
        // of a good one.
        const std::int32_t start = i;
        UChar32 c;
        U8_NEXT(s, i, length, c);
        if (c < 0)
            out.append(replacementCharacter);
        else
            out.append(text.data() + start, std::size_t(i - start));
    }
    return out;
}

std::string lowercased(std::string_view text) {
    return mapCase(text, asciiLower, [](auto&&... arguments) { icu::CaseMap::utf8ToLower(arguments...); });
}

std::string uppercased(std::string_view text) {
    return mapCase(text, asciiUpper, [](auto&&... arguments) { icu::CaseMap::utf8ToUpper(arguments...); });
}

std::size_t utf16Count(std::string_view text) {
    if (isASCII(text)) return text.size();
    const std::uint8_t* s = bytes(text);
    const std::int32_t length = icuLength(text);
    std::size_t count = 0;
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // Code points above U+FFFF need a surrogate pair: "a😀" counts 1 + 2 = 3. The negative
        // value of an ill-formed sequence falls on the 1 side.
        count += c > 0xFFFF ? 2 : 1;   // an ill-formed sequence is one U+FFFD
    }
    return count;
}

std::size_t graphemeCount(std::string_view text) {
    if (isASCII(text)) {
        // Every ASCII character is a cluster of its own, except CR LF, which is one.
        std::size_t count = text.size();
        // "a\r\nb" has 4 bytes and one CR LF pair, so it counts 3.
        for (std::size_t i = 1; i < text.size(); ++i)
            if (text[i] == '\n' && text[i - 1] == '\r') --count;
        return count;
    }
    std::string storage;
    const std::string_view input = wellFormed(text, storage);

    icu::BreakIterator* iterator = characterBreakIterator();
    // Without an iterator the answer is the UTF-16 count, which is an approximation: "e" followed
    // by U+0301 gives 2 rather than 1.
    if (!iterator) return utf16Count(input);

    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, input.data(), icuLength(input), &status);
    if (U_FAILURE(status)) return utf16Count(input);
    iterator->setText(utext, status);
    std::size_t count = 0;
    if (U_SUCCESS(status)) {
        // The first boundary is the start of the text and is not counted; each later one ends a
        // cluster.
        iterator->first();
        while (iterator->next() != icu::BreakIterator::DONE) ++count;
    }
    detachText(*iterator, utext);
    return count;
}

std::size_t lastGraphemeStart(std::string_view text) {
    // Must come first, as the size() - 1 below would wrap around for empty text.
    if (text.empty()) return 0;
    if (isASCII(text)) return text.size() >= 2 && text.ends_with("\r\n") ? text.size() - 2 : text.size() - 1;
    const std::int32_t length = icuLength(text);
    // The last code point (or ill-formed sequence), where no cluster rules can be applied.
    std::int32_t lastCodePoint = length;
    U8_BACK_1(bytes(text), 0, lastCodePoint);
    // A repaired copy would have different byte offsets, so ill-formed text is answered from the
    // original bytes, without cluster rules.
    if (!isValidUTF8(text)) return std::size_t(lastCodePoint);

    icu::BreakIterator* iterator = characterBreakIterator();
    if (!iterator) return std::size_t(lastCodePoint);
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), length, &status);
    if (U_FAILURE(status)) return std::size_t(lastCodePoint);
    iterator->setText(utext, status);
    std::int32_t start = lastCodePoint;
    if (U_SUCCESS(status)) {
        // Starts at the end of the text and steps back one boundary. For "e" followed by U+0301 (3
        // bytes) the last code point begins at 1, but the boundary found is 0, so the accent goes
        // together with its letter.
        iterator->last();
        // UTF-8 text: the iterator's indexes are byte offsets.
        if (const std::int32_t boundary = iterator->previous(); boundary != icu::BreakIterator::DONE) start = boundary;
    }
    detachText(*iterator, utext);
    return std::size_t(start);
}

std::string trimmingControlCharacters(std::string_view text) {
    const std::uint8_t* s = bytes(text);
    const std::int32_t length = icuLength(text);
    std::int32_t begin = 0;
    while (begin < length) {
        std::int32_t next = begin;
        UChar32 c;
        U8_NEXT(s, next, length, c);
        // An ill-formed sequence ends the trimming and is kept, to become U+FFFD in the repair at
        // the end. Spaces are neither control nor format characters, so they stop it too.
        if (c < 0 || !isControlOrFormat(c)) break;
        begin = next;
    }
    std::int32_t end = length;
    // `begin` is the lower limit here and in U8_PREV, so the two scans cannot cross. Text made up
    // of control characters alone leaves begin == end and gives an empty result.
    while (end > begin) {
        std::int32_t previous = end;
        UChar32 c;
        U8_PREV(s, begin, previous, c);
        if (c < 0 || !isControlOrFormat(c)) break;
        end = previous;
    }
    return repairingUTF8(text.substr(std::size_t(begin), std::size_t(end - begin)));
}

} // namespace Foundation

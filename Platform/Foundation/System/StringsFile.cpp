/*
 * Turns the bytes of a strings file into a table and keeps one table per path in a process-wide
 * cache. The parse step picks the encoding from the leading bytes, brings the text to well-formed
 * UTF-8 and hands it to a recursive-free, single-pass parser that stops at the first fault by
 * throwing. The load step finds or creates the cache entry under the map's lock, then fills it
 * under the entry's own once flag. Faults met while loading are logged and become an empty table,
 * so exceptions for malformed text reach only direct callers of parse.
 */
#include "Platform/Foundation/System/StringsFile.hpp"

#include "Platform/Foundation/System/FileContents.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/Foundation/Text/StringsFileError.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace Foundation {
namespace {

const OSLog& log() {
    static const OSLog handle("tessel.foundation", "Bundle");
    return handle;
}

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16 after its byte order mark, to UTF-8. Lines are counted for the error message.
std::string decodeUTF16(std::span<const std::uint8_t> bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) throw StringsFileError("UTF-16 text with an odd number of bytes", 0);
    std::string out;
    // A starting size, not a bound: a two-byte unit from U+0800 up takes three bytes in UTF-8, and
    // the string then grows.
    out.reserve(bytes.size());
    std::size_t line = 1;
    auto unitAt = [&](std::size_t i) -> char32_t {
        return bigEndian ? (char32_t(bytes[i]) << 8 | bytes[i + 1]) : (char32_t(bytes[i + 1]) << 8 | bytes[i]);
    };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        if (isHighSurrogate(unit)) {
            // The bounds test must come first, because unitAt reads two bytes without checking. A
            // high surrogate as the last unit is therefore reported as unpaired.
            if (i + 2 >= bytes.size() || !isLowSurrogate(unitAt(i + 2)))
                throw StringsFileError("unpaired UTF-16 surrogate", line);
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // U+1F600. The extra step of i below then skips the low half, which would otherwise be
            // seen as unpaired.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        } else if (isLowSurrogate(unit)) {
            throw StringsFileError("unpaired UTF-16 surrogate", line);
        }
        if (unit == '\n') ++line;
        appendUTF8(out, unit);
    }
    return out;
}

// The offset of the first byte that does not start a well-formed UTF-8 sequence (overlong forms,
// surrogates and values above U+10FFFF are ill-formed); npos when the text is well-formed.
std::size_t firstInvalidUTF8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The second byte normally spans 80 to BF; four lead bytes narrow it. E0 80 would begin an
        // overlong form, ED A0 a surrogate, F0 80 an overlong form and F4 90 a value above
        // U+10FFFF. Leads 80 to C1 and F5 to FF match no branch and are refused at once.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead == 0xE0) length = 3, low = 0xA0;
        else if (lead == 0xED) length = 3, high = 0x9F;
        else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
        else if (lead == 0xF0) length = 4, low = 0x90;
        else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
        else if (lead == 0xF4) length = 4, high = 0x8F;
        else return i;
        // A sequence cut off by the end of the text is invalid, and testing this first keeps the
        // reads below within bounds.
        if (i + length > text.size()) return i;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
        i += length;
    }
    return std::string_view::npos;
}

std::size_t lineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

bool isUnquotedCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == '/' || c == ':' || c == '.' || c == '-';
}

// The value of a hex digit, or -1 for any other character, which readHexUnit uses as its stop
// sign.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads well-formed UTF-8 text of the format into a table.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    StringsTable::Entries run() {
        StringsTable::Entries entries;
        skipSpaceAndComments();
        // Each turn reads one complete entry. Space and comments are skipped before the test, so a
        // file holding nothing else gives an empty table, and text after the last entry must begin
        // another key.
        while (pos_ < text_.size()) {
            std::string key = readString("a key");
            skipSpaceAndComments();
            if (peek() == ';') {
                ++pos_;
                // Copied before the key is moved into the table, since the value is the same text.
                std::string value = key;
                entries.insert_or_assign(std::move(key), std::move(value));
            } else {
                // At the end of the text peek() gives NUL, which matches neither sign, so a
                // truncated entry fails here instead of reading on.
                if (peek() != '=') fail(pos_, "expected '=' or ';' after the key");
                ++pos_;
                skipSpaceAndComments();
                std::string value = readString("a value");
                skipSpaceAndComments();
                if (peek() != ';') fail(pos_, "expected ';' after the value");
                ++pos_;
                entries.insert_or_assign(std::move(key), std::move(value));
            }
            skipSpaceAndComments();
        }
        return entries;
    }

private:
    [[noreturn]] void fail(std::size_t offset, const std::string& message) const {
        throw StringsFileError(message, lineAt(text_, offset));
    }

    // The caller makes sure that pos_ is inside the text; only the second character is checked
    // here.
    bool atCommentStart() const {
        return text_[pos_] == '/' && pos_ + 1 < text_.size() && (text_[pos_ + 1] == '*' || text_[pos_ + 1] == '/');
    }

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool atEnd() const { return pos_ >= text_.size(); }

    void skipSpaceAndComments() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
                const std::size_t end = text_.find("*/", pos_ + 2);
                if (end == std::string_view::npos) fail(pos_, "unterminated comment");
                pos_ = end + 2;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                // The line break is left in place for the space branch of the next turn. A comment
                // on the last line may end with the text.
                const std::size_t end = text_.find_first_of("\r\n", pos_ + 2);
                pos_ = end == std::string_view::npos ? text_.size() : end;
            } else {
                return;
            }
        }
    }

    std::string readString(const char* what) {
        if (atEnd()) fail(pos_, std::string("expected ") + what + " at the end of the text");
        const char c = text_[pos_];
        if (c == '"' || c == '\'') return readQuoted(c);
        if (isUnquotedCharacter(c)) {
            const std::size_t start = pos_;
            while (pos_ < text_.size() && isUnquotedCharacter(text_[pos_]) && !atCommentStart()) ++pos_;
            return std::string(text_.substr(start, pos_ - start));
        }
        fail(pos_, std::string("expected ") + what + ", found '" + describe(c) + "'");
    }

    static std::string describe(char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) return std::string(1, c);
        // The longest result is four characters, such as \xC3, plus the closing NUL. Bytes outside
        // printable ASCII are written this way so the message stays readable when the fault lies
        // in a multi-byte character.
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
        return buffer;
    }

    std::string readQuoted(char quote) {
        // Kept for the error message: a missing closing quote is reported on the line where the
        // text opened, not at the end of the file.
        const std::size_t start = pos_;
        ++pos_;
        std::string out;
        while (true) {
            // Copies plain stretches whole and stops at the closing quote or a backslash. The
            // other kind of quote is ordinary text, and bytes of multi-byte characters are all
            // above 7F, so they cannot match either stop.
            const std::size_t run = text_.find_first_of(quote == '"' ? "\"\\" : "'\\", pos_);
            if (run == std::string_view::npos) fail(start, "unterminated quoted text");
            out.append(text_.substr(pos_, run - pos_));
            pos_ = run;
            if (text_[pos_] == quote) {
                ++pos_;
                return out;
            }
            readEscape(out);
        }
    }

    // At a backslash inside quoted text.
    void readEscape(std::string& out) {
        const std::size_t start = pos_;
        ++pos_;
        if (atEnd()) fail(start, "unterminated quoted text");
        const char c = text_[pos_++];
        switch (c) {
        case 'a': out.push_back('\a'); return;
        case 'b': out.push_back('\b'); return;
        case 'f': out.push_back('\f'); return;
        case 'n': out.push_back('\n'); return;
        case 'r': out.push_back('\r'); return;
        case 't': out.push_back('\t'); return;
        case 'v': out.push_back('\v'); return;
        case 'U':
        case 'u': {
            char32_t unit = readHexUnit(start);
            if (isHighSurrogate(unit)) {
                if (text_.substr(pos_, 2) != "\\U" && text_.substr(pos_, 2) != "\\u")
                    fail(start, "a high surrogate escape without its low surrogate");
                const std::size_t second = pos_;
                pos_ += 2;
                const char32_t low = readHexUnit(second);
                if (!isLowSurrogate(low)) fail(start, "a high surrogate escape without its low surrogate");
                // \Ud83d\Ude00 becomes the single character U+1F600, as in decodeUTF16. Encoding
                // the halves separately would put ill-formed UTF-8 into the table.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else if (isLowSurrogate(unit)) {
                fail(start, "a low surrogate escape without its high surrogate");
            }
            appendUTF8(out, unit);
            return;
        }
        default:
            break;
        }
        if (c >= '0' && c <= '7') {
            unsigned value = static_cast<unsigned>(c - '0');
            // Takes at most three digits including the first: \101 is 64 + 1 = 65, the letter A,
            // while \1234 is \123, the letter S, followed by a plain 4.
            for (int digits = 1; digits < 3 && !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '7'; ++digits)
                value = value * 8 + static_cast<unsigned>(text_[pos_++] - '0');
            // Above \177 the platform reads a legacy 8-bit encoding; refusing is safer than guessing.
            if (value > 0177) fail(start, "an octal escape above \\177");
            out.push_back(static_cast<char>(value));
            return;
        }
        // \" \' \\, a backslash before a line break, and any other character: that character.
        // The text is valid UTF-8, so a multi-byte character is copied whole.
        out.push_back(c);
        while (!atEnd() && (static_cast<unsigned char>(text_[pos_]) & 0xC0) == 0x80) out.push_back(text_[pos_++]);
    }

    // One to four hex digits after \U.
    char32_t readHexUnit(std::size_t escapeStart) {
        char32_t unit = 0;
        int digits = 0;
        // Stops at the fourth digit or the first non-hex character, so the unit is at most FFFF.
        // Hex letters that follow a short escape are drawn in: \U41b is U+041B, not A and b.
        while (digits < 4 && !atEnd() && hexValue(text_[pos_]) >= 0) {
            unit = unit * 16 + static_cast<char32_t>(hexValue(text_[pos_++]));
            ++digits;
        }
        if (digits == 0) fail(escapeStart, "\\U without hex digits");
        return unit;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// One path's entry. The table is written inside the once call and only read afterwards, so readers
// need no lock.
struct CachedFile {
    std::once_flag once;
    StringsTable table;
};

// The mutex guards the map, not the tables. Entries live on the heap, so their addresses hold
// while the map grows, and a once flag could not be moved anyway.
struct FileCache {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<CachedFile>> files;
};

// Never destroyed: tables handed out stay valid through the end of the process.
FileCache& fileCache() {
    static FileCache* cache = new FileCache;
    return *cache;
}

// Returns an empty table on a read or parse failure instead of throwing. An exception leaving the
// once call would leave its flag unset, and the next load would read and log the file again.
StringsTable loadTable(const std::string& path) {
    const auto contents = contentsOfFile(path);
    if (contents.isFailure()) {
        const FileReadError& failure = contents.failureValue();
        log().log(OSLogType::error, "Cannot read the strings file %{public}@: %{public}@", path,
                  failure.posixError() != 0 ? std::string(std::strerror(failure.posixError())) : failure.debugDescription());
        return {};
    }
    try {
        return StringsFile::parse(contents.successValue().bytes());
    } catch (const StringsFileError& failure) {
        log().log(OSLogType::error, "Ignoring the malformed strings file %{public}@: %{public}@", path,
                  failure.debugDescription());
        return {};
    }
}

} // namespace

StringsTable StringsFile::parse(std::span<const std::uint8_t> bytes) {
    // Declared outside the branches because text points into it for UTF-16 input and the parser
    // reads through that view.
    std::string decoded;
    std::string_view text;
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        decoded = decodeUTF16(bytes.subspan(2), false);
        text = decoded;
    } else if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        decoded = decodeUTF16(bytes.subspan(2), true);
        text = decoded;
    } else {
        text = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Removed before parsing, as the mark is valid UTF-8 but neither space nor a character
        // that can start a key.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        if (const std::size_t bad = firstInvalidUTF8(text); bad != std::string_view::npos)
            throw StringsFileError("text that is neither UTF-8 nor UTF-16 with a byte order mark", lineAt(text, bad));
    }
    return StringsTable(Parser(text).run());
}

StringsTable StringsFile::parse(std::string_view bytes) {
    return parse(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

const StringsTable* StringsFile::load(const std::string& path) {
    auto& cache = fileCache();
    CachedFile* file = nullptr;
    {
        std::lock_guard lock(cache.mutex);
        if (const auto found = cache.files.find(path); found != cache.files.end()) file = found->second.get();
    }
    if (file == nullptr) {
        struct stat status {};
        // Runs without the lock and only for paths not yet in the map. Returning before an entry
        // is made is what lets a later call find a new file.
        if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
        std::lock_guard lock(cache.mutex);
        // Two threads can both miss above and arrive here; the second finds the slot filled and
        // shares that entry, so both meet at the same once flag.
        auto& slot = cache.files[path];
        if (!slot) slot = std::make_unique<CachedFile>();
        file = slot.get();
    }
    // Outside the map's lock: other files load meanwhile; this one is read exactly once.
    std::call_once(file->once, [&] { file->table = loadTable(path); });
    return &file->table;
}

} // namespace Foundation

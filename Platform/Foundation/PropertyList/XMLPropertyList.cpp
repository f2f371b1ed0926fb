/*
 * Turns XML property-list text into a PropertyListValue and back. Reader checks the UTF-8 once,
 * then document() or fragment() moves a single cursor, pos_, forward through the text; value()
 * picks a parser by element name and calls itself for container members with a depth one greater.
 * Parsing stops at the first error, thrown as PropertyListError with the cursor's offset. Writer
 * walks the tree with the same depth counting and appends to one string, escaping text so that
 * Reader gets it back unchanged.
 */
#include "Platform/Foundation/PropertyList/XMLPropertyList.hpp"

#include "Platform/Base/Overloaded.hpp"
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace Foundation {

namespace {

// These are the four whitespace characters of XML. std::isspace would also take vertical tab and
// form feed and depends on the locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Only a is lowered, so b must already be lower case: "NaN" matches "nan", but swapping the
// arguments would fail.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// A one-pass reader over text it does not own. Tag names and raw contents are views into that
// text, while strings stored in the result are copies, so the result may outlive the text.
class Reader {
public:
    // Once the text is known to be valid UTF-8, the parsers can cut it at ASCII characters without
    // splitting a longer sequence. A failure here reports offset 0, as pos_ has not moved.
    explicit Reader(std::string_view text) : text_(text) {
        if (!simdjson::validate_utf8(text.data(), text.size())) fail("property list text is not valid UTF-8");
    }

    PropertyListValue document() {
        // A UTF-8 byte order mark is three bytes long and optional.
        if (startsWith("\xEF\xBB\xBF")) pos_ += 3;
        skipMisc();
        if (startsWith("<?xml")) {
            skipPast("?>", "XML declaration");
            skipMisc();
        }
        if (startsWith("<!DOCTYPE")) {
            skipDoctype();
            skipMisc();
        }
        // The character after the name is checked too, so "<plistx>" is refused. The size test
        // comes first and keeps the index inside the text.
        if (!startsWith("<plist") || pos_ + 6 >= text_.size() ||
            !(isSpace(text_[pos_ + 6]) || text_[pos_ + 6] == '>' || text_[pos_ + 6] == '/')) {
            fail("expected the <plist> element");
        }
        pos_ += 6;
        skipAttributes();
        // skipAttributes stops at a slash without consuming it. A slash that is not part of "/>"
        // fails in the expect below.
        if (startsWith("/>")) fail("<plist> holds no value");
        expect('>');
        // The top-level value is depth 1. One value is read, so a second one fails at closeTag.
        PropertyListValue result = value(1);
        skipMisc();
        closeTag("plist");
        skipMisc();
        if (pos_ != text_.size()) fail("unexpected text after </plist>");
        return result;
    }

    PropertyListValue fragment() {
        PropertyListValue result = value(1);
        // Only whitespace may follow the value; a comment there counts as unexpected text,
        // although value() accepts one in front.
        skipSpace();
        if (pos_ != text_.size()) fail("unexpected text after the value");
        return result;
    }

private:
    // The name is a view into the text. When isEmpty is set the element was written as "<name/>",
    // and no closing tag follows.
    struct Tag {
        std::string_view name;
        bool isEmpty;
    };

    [[noreturn]] void fail(const std::string& what) const {
        throw PropertyListError(what + " (at offset " + std::to_string(pos_) + ")");
    }

    bool startsWith(std::string_view prefix) const { return text_.substr(pos_).starts_with(prefix); }

    void expect(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) {
            fail(pos_ >= text_.size() ? std::string("unexpected end of text") : std::string("expected '") + c + "'");
        }
        ++pos_;
    }

    void skipSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }

    void skipPast(std::string_view terminator, const char* what) {
        // The search starts at the cursor, so callers first step over an opener that could overlap
        // the terminator. On failure the cursor stays put and the error gives that position.
        const std::size_t end = text_.find(terminator, pos_);
        if (end == std::string_view::npos) fail(std::string("unterminated ") + what);
        pos_ = end + terminator.size();
    }

    // Whitespace and comments between elements.
    void skipMisc() {
        for (;;) {
            skipSpace();
            if (!startsWith("<!--")) return;
            // Stepping over the opener keeps its dashes out of the search: in "<!-->" they would
            // otherwise be taken for the end of the comment.
            pos_ += 4;
            skipPast("-->", "comment");
        }
    }

    // Skips the doctype without reading its declarations, so entity() knows just the built-in
    // names. Quoted parts are jumped whole, because a '>' inside an identifier must not end the
    // doctype; a bracketed part is skipped to the first ']'.
    void skipDoctype() {
        // The length of "<!DOCTYPE", which the caller has already matched.
        pos_ += 9;
        while (pos_ < text_.size() && text_[pos_] != '>') {
            const char c = text_[pos_];
            if (c == '"' || c == '\'') {
                const std::size_t end = text_.find(c, pos_ + 1);
                if (end == std::string_view::npos) fail("unterminated doctype");
                pos_ = end + 1;
            } else if (c == '[') {
                skipPast("]", "doctype");
            } else {
                ++pos_;
            }
        }
        expect('>');
    }

    // Values are passed over unread, so the plist version is not checked. On return the cursor is
    // on '>' or '/', which the caller handles.
    void skipAttributes() {
        for (;;) {
            skipSpace();
            if (pos_ >= text_.size()) fail("unexpected end of text");
            const char c = text_[pos_];
            if (c == '>' || c == '/') return;
            while (pos_ < text_.size() && text_[pos_] != '=' && !isSpace(text_[pos_]) && text_[pos_] != '>') ++pos_;
            skipSpace();
            expect('=');
            skipSpace();
            if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) fail("expected a quoted attribute");
            const char quote = text_[pos_];
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside.
            const std::size_t end = text_.find(quote, pos_ + 1);
            if (end == std::string_view::npos) fail("unterminated attribute");
            pos_ = end + 1;
        }
    }

    // Names are runs of lower-case ASCII letters, so "<Dict>" is refused as no element. Whitespace
    // may follow the name, as in "<true />".
    Tag openTag() {
        expect('<');
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= 'a' && text_[pos_] <= 'z') ++pos_;
        if (pos_ == start) fail("expected an element");
        Tag tag{text_.substr(start, pos_ - start), false};
        skipSpace();
        if (startsWith("/>")) {
            pos_ += 2;
            tag.isEmpty = true;
            return tag;
        }
        // Anything left before '>' is refused, including the "2" of "<dict2>". At the end of the
        // text the expect below reports it instead.
        if (pos_ < text_.size() && text_[pos_] != '>') fail("unexpected attribute on <" + std::string(tag.name) + ">");
        expect('>');
        return tag;
    }

    void closeTag(std::string_view name) {
        // Matching the name as a prefix is enough: for "</dictx>" the "x" is neither whitespace
        // nor '>', so expect refuses it.
        if (!startsWith("</") || text_.substr(pos_ + 2, name.size()) != name) {
            fail("expected </" + std::string(name) + ">");
        }
        pos_ += 2 + name.size();
        skipSpace();
        expect('>');
    }

    // Text of an element that holds no markup: numbers, dates, base64.
    std::string_view rawContent(std::string_view name) {
        // Content ends at the first '<' of any kind, so a comment or CDATA section inside a number
        // fails in closeTag. Entities are not expanded either.
        const std::size_t end = text_.find('<', pos_);
        if (end == std::string_view::npos) fail("unterminated <" + std::string(name) + ">");
        std::string_view content = text_.substr(pos_, end - pos_);
        pos_ = end;
        closeTag(name);
        return content;
    }

    // Appends text with its line ends as XML 1.0 reads them: CR LF and a lone CR become LF.
    static void appendLines(std::string& out, std::string_view text) {
        for (std::size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r')) {
            out.append(text.substr(0, cr));
            out += '\n';
            // Steps over two characters for CR LF and one for a lone CR: "a\r\nb\rc" comes out as
            // "a\nb\nc".
            text.remove_prefix(cr + (cr + 1 < text.size() && text[cr + 1] == '\n' ? 2 : 1));
        }
        out.append(text);
    }

    // Collects the text piece by piece up to the closing tag. Whitespace is kept, and a comment
    // leaves no gap, so "a<!--x-->b" reads as "ab".
    std::string textContent(std::string_view name) {
        std::string out;
        for (;;) {
            const std::size_t next = text_.find_first_of("<&", pos_);
            if (next == std::string_view::npos) fail("unterminated <" + std::string(name) + ">");
            appendLines(out, text_.substr(pos_, next - pos_));
            pos_ = next;
            if (text_[pos_] == '&') {
                // A character from a reference bypasses appendLines, so "&#13;" stays a carriage
                // return.
                entity(out);
            } else if (startsWith("<![CDATA[")) {
                pos_ += 9;
                const std::size_t end = text_.find("]]>", pos_);
                if (end == std::string_view::npos) fail("unterminated CDATA section");
                // CDATA is literal, so "&amp;" inside it stays five characters, but its line ends
                // are still normalized.
                appendLines(out, text_.substr(pos_, end - pos_));
                pos_ = end + 3;
            } else if (startsWith("<!--")) {
                pos_ += 4;
                skipPast("-->", "comment");
            } else {
                // Any other markup is either the closing tag or an error, since text elements have
                // no child elements.
                closeTag(name);
                return out;
            }
        }
    }

    void entity(std::string& out) {
        const std::size_t end = text_.find(';', pos_);
        // At most 11 characters may stand between '&' and ';', so a stray ampersand does not pair
        // with a semicolon far away. The longest scalar, "&#x10FFFF;", needs 8.
        if (end == std::string_view::npos || end - pos_ > 12) fail("malformed entity");
        const std::string_view name = text_.substr(pos_ + 1, end - pos_ - 1);
        if (name == "amp") {
            out += '&';
        } else if (name == "lt") {
            out += '<';
        } else if (name == "gt") {
            out += '>';
        } else if (name == "quot") {
            out += '"';
        } else if (name == "apos") {
            out += '\'';
        } else if (name.size() >= 2 && name[0] == '#') {
            // Only a lower-case x marks hexadecimal: "&#x41;" and "&#65;" both give "A", while
            // "&#X41;" fails as a decimal number.
            const bool hex = name[1] == 'x';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            std::uint32_t scalar = 0;
            // The whole of digits must be consumed without overflow before appendUTF8 is called;
            // zero is refused as well.
            auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), scalar, hex ? 16 : 10);
            // A surrogate or a value above U+10FFFF is no character: appendUTF8 refuses it.
            if (digits.empty() || error != std::errc() || ptr != digits.data() + digits.size() || scalar == 0 ||
                !appendUTF8(out, scalar)) {
                fail("invalid character reference &" + std::string(name) + ";");
            }
        } else {
            fail("unknown entity &" + std::string(name) + ";");
        }
        pos_ = end + 1;
    }

    // The sign is split off and the rest read as an unsigned magnitude, which covers both the
    // Int64 and the UInt64 range with one parse.
    PropertyListValue integer(std::string_view content) {
        std::string_view text = trimmed(content);
        bool negative = false;
        if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
            negative = text[0] == '-';
            text.remove_prefix(1);
        }
        std::uint64_t magnitude = 0;
        auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
        // On overflow from_chars still moves ptr past the digits. A long run of digits is
        // therefore out of range, while the same run followed by "x" is malformed.
        if (text.empty() || ptr != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range)) {
            fail("malformed <integer> \"" + std::string(trimmed(content)) + "\"");
        }
        constexpr std::uint64_t int64Limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        // A negative magnitude may exceed the Int64 maximum by one, because the minimum is
        // -9223372036854775808.
        if (error == std::errc::result_out_of_range || (negative && magnitude > int64Limit + 1)) {
            fail("<integer> out of range \"" + std::string(trimmed(content)) + "\"");
        }
        if (negative) {
            // The minimum is returned directly, since its magnitude has no positive Int64 to
            // negate.
            return magnitude == int64Limit + 1 ? std::numeric_limits<std::int64_t>::min()
                                               : -static_cast<std::int64_t>(magnitude);
        }
        // Int64 is preferred whenever the number fits: 9223372036854775807 is Int64, and
        // 9223372036854775808 becomes UInt64.
        if (magnitude <= int64Limit) return static_cast<std::int64_t>(magnitude);
        return magnitude;
    }

    PropertyListValue real(std::string_view content) {
        std::string_view text = trimmed(content);
        // NaN is matched before the sign is removed, so "-nan" is malformed.
        if (equalsIgnoringCase(text, "nan")) return std::numeric_limits<double>::quiet_NaN();
        std::string_view unsignedText = text;
        bool negative = false;
        if (!unsignedText.empty() && (unsignedText[0] == '+' || unsignedText[0] == '-')) {
            negative = unsignedText[0] == '-';
            unsignedText.remove_prefix(1);
        }
        if (equalsIgnoringCase(unsignedText, "infinity") || equalsIgnoringCase(unsignedText, "inf")) {
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        }
        // from_chars takes no "+" and reads "inf"/"nan" itself; both are handled above.
        if (unsignedText.empty() || !((unsignedText[0] >= '0' && unsignedText[0] <= '9') || unsignedText[0] == '.')) {
            // This also stops a second sign: in "+-1" from_chars would accept the minus.
            fail("malformed <real> \"" + std::string(text) + "\"");
        }
        double value = 0;
        auto [ptr, error] =
            std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), value, std::chars_format::general);
        if (ptr != unsignedText.data() + unsignedText.size() || (error != std::errc() && error != std::errc::result_out_of_range)) {
            fail("malformed <real> \"" + std::string(text) + "\"");
        }
        // from_chars leaves value unchanged when out of range, so the result comes from the
        // exponent: "1e-400" gives 0 and "1e400" gives infinity.
        if (error == std::errc::result_out_of_range) {
            // Too large reads as infinity, too small as zero, as strtod does.
            const bool tiny = unsignedText.find("e-") != std::string_view::npos ||
                              unsignedText.find("E-") != std::string_view::npos;
            value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        }
        // Applying the sign last keeps "-0" as negative zero and makes "-1e400" negative infinity.
        return negative ? -value : value;
    }

    // Base64 may be wrapped and indented across lines, so whitespace is dropped anywhere in it,
    // not just at the ends: "AA", a line break and "H/" become "AAH/".
    PropertyListValue data(std::string_view content) {
        std::string compact;
        compact.reserve(content.size());
        for (char c : content) {
            if (!isSpace(c)) compact += c;
        }
        std::optional<Data> bytes = Data::fromBase64Encoded(compact);
        if (!bytes) fail("malformed base64 in <data>");
        return std::move(*bytes);
    }

    PropertyListValue date(std::string_view content) {
        const std::string_view text = trimmed(content);
        std::optional<Date> date = Date::fromISO8601(text);
        // The short forms are tried once the full form has been refused.
        if (!date) date = reducedDate(text);
        if (!date) fail("malformed <date> \"" + std::string(text) + "\"");
        return *date;
    }

    // The format's dates may leave out the smaller units: "2001Z", "2001-01Z", "2001-01-02Z",
    // "2001-01-02T05Z", "2001-01-02T05:06Z". Read as the full form with those units at zero.
    static std::optional<Date> reducedDate(std::string_view text) {
        // The given units are laid over this template: "2001-02Z" has the units "2001-02" and
        // becomes "2001-02-01T00:00:00Z".
        char full[] = "0000-01-01T00:00:00Z";
        // sizeof counts the terminating zero, which is not part of the date.
        constexpr std::size_t fullLength = sizeof full - 1;
        if (text.empty() || text.back() != 'Z') return std::nullopt;
        const std::string_view units = text.substr(0, text.size() - 1);
        // Years, then each further unit with its separator.
        if (units.size() < 4 || units.size() > fullLength - 1 || (units.size() - 4) % 3 != 0) return std::nullopt;
        for (std::size_t i = 0; i < units.size(); ++i) {
            // Separators fall at 4, 7, 10, 13 and 16 and are compared with the template's own
            // character before it is overwritten. Digits are not checked for range here, so month
            // 13 is left to fromISO8601.
            const bool separator = i >= 4 && (i - 4) % 3 == 0;
            if (separator ? units[i] != full[i] : (units[i] < '0' || units[i] > '9')) return std::nullopt;
            full[i] = units[i];
        }
        return Date::fromISO8601(std::string_view(full, fullLength));
    }

    // Called before a container's members are read, which bounds the recursion of value(). Scalars
    // are not counted, so a string may sit inside the deepest permitted array.
    void enterContainer(int depth) const {
        if (depth > XMLPropertyList::maximumDepth) {
            fail("property list nested deeper than " + std::to_string(XMLPropertyList::maximumDepth) + " levels");
        }
    }

    // Reads one element, with any whitespace and comments before it, and leaves the cursor just
    // past it. depth is the level this value would have as a container.
    PropertyListValue value(int depth) {
        skipMisc();
        if (startsWith("</")) fail("expected a value");
        const Tag tag = openTag();
        const std::string_view name = tag.name;
        if (name == "true" || name == "false") {
            // "<true></true>" is accepted as well as "<true/>", with nothing but whitespace
            // between the tags.
            if (!tag.isEmpty) {
                skipSpace();
                closeTag(name);
            }
            return name == "true";
        }
        if (name == "string") return tag.isEmpty ? std::string() : textContent(name);
        if (name == "integer" || name == "real" || name == "date") {
            // Numbers and dates have no empty form, unlike strings, data and containers.
            if (tag.isEmpty) fail("empty <" + std::string(name) + ">");
            const std::string_view content = rawContent(name);
            if (name == "integer") return integer(content);
            if (name == "real") return real(content);
            return date(content);
        }
        if (name == "data") return tag.isEmpty ? PropertyListValue(Data()) : data(rawContent(name));
        if (name == "array") {
            enterContainer(depth);
            PropertyListValue::Array array;
            if (tag.isEmpty) return array;
            for (;;) {
                skipMisc();
                if (startsWith("</")) {
                    closeTag(name);
                    return array;
                }
                array.push_back(value(depth + 1));
            }
        }
        if (name == "dict") {
            enterContainer(depth);
            PropertyListValue::Dictionary dictionary;
            if (tag.isEmpty) return dictionary;
            for (;;) {
                skipMisc();
                if (startsWith("</")) {
                    closeTag(name);
                    return dictionary;
                }
                const Tag keyTag = openTag();
                if (keyTag.name != "key") fail("expected <key> in <dict>, found <" + std::string(keyTag.name) + ">");
                // "<key/>" stands for the empty key.
                std::string key = keyTag.isEmpty ? std::string() : textContent("key");
                skipMisc();
                if (startsWith("</")) fail("<key> without a value");
                // A repeated key keeps its last value. std::move(key) is only a cast at this
                // point, so key is still intact while value() runs, whichever argument is
                // evaluated first.
                dictionary.insert_or_assign(std::move(key), value(depth + 1));
            }
        }
        // Keys are consumed by the dictionary loop above, so one that arrives here stands where a
        // value belongs.
        if (name == "key") fail("<key> outside a dictionary");
        fail("unknown element <" + std::string(name) + ">");
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Text as element content. XML 1.0 has no form at all for most control characters and for
// U+FFFE and U+FFFF, so such text is refused; a carriage return goes as a reference, since a
// reader turns a raw one into a line feed.
void appendEscaped(std::string& out, std::string_view text) {
    // Must come first: the 0xEF case below reads two bytes ahead and relies on complete sequences.
    if (!simdjson::validate_utf8(text.data(), text.size())) throw PropertyListError("text is not valid UTF-8");
    std::size_t plain = 0;
    // Copies the pending run of plain characters up to end and skips the character at end, which
    // the caller replaces. In "a<b" flush(1) appends "a" and sets plain to 2; "&lt;" follows, and
    // the final append adds "b".
    auto flush = [&](std::size_t end) {
        out.append(text.data() + plain, end - plain);
        plain = end + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '&': flush(i); out += "&amp;"; break;
        case '<': flush(i); out += "&lt;"; break;
        // XML forbids "]]>" in ordinary text, so '>' is escaped too. Quotes can stay, as this text
        // is not used in attributes.
        case '>': flush(i); out += "&gt;"; break;
        case '\r': flush(i); out += "&#13;"; break;
        case '\t':
        case '\n': break;
        case 0xEF:
            // Valid UTF-8, so two continuation bytes follow: EF BF BE and EF BF BF are U+FFFE, U+FFFF.
            if (static_cast<unsigned char>(text[i + 1]) == 0xBF && static_cast<unsigned char>(text[i + 2]) >= 0xBE) {
                throw PropertyListError("text holds U+FFFE or U+FFFF, which XML cannot carry");
            }
            break;
        default:
            // Bytes from 0x80 up belong to longer sequences and stay in the plain run.
            if (c < 0x20) {
                throw PropertyListError("text holds the control character U+00" + std::string(1, "0123456789ABCDEF"[c >> 4]) +
                                        "0123456789ABCDEF"[c & 0xF] + ", which XML cannot carry");
            }
        }
    }
    // Adds the run after the last escape, or the whole text when nothing was escaped.
    out.append(text.data() + plain, text.size() - plain);
}

void appendReal(std::string& out, double value) {
    // to_chars has its own spellings for these values, so the names that Reader::real accepts are
    // written explicitly.
    if (std::isnan(value)) {
        out += "nan";
    } else if (std::isinf(value)) {
        out += value > 0 ? "+infinity" : "-infinity";
    } else {
        char buffer[40];
        // Seventeen significant digits are enough to read back the same double: 0.1 is written as
        // 0.10000000000000001. The longest result is about 24 characters, well within the buffer.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
        out.append(buffer, end);
    }
}

class Writer {
public:
    std::string out;

    void value(const PropertyListValue& value, int depth) {
        const bool isContainer = value.is<PropertyListValue::Array>() || value.is<PropertyListValue::Dictionary>();
        // The same limit as in Reader, so a tree that is written can be read again. The check
        // comes before the members are visited and bounds the recursion.
        if (isContainer && depth > XMLPropertyList::maximumDepth) {
            throw PropertyListError("property list nested deeper than " + std::to_string(XMLPropertyList::maximumDepth) +
                                    " levels");
        }
        std::visit(Base::overloaded{
                       [&](bool flag) { out += flag ? "<true/>" : "<false/>"; },
                       [&](std::int64_t number) { out += "<integer>" + std::to_string(number) + "</integer>"; },
                       [&](std::uint64_t number) { out += "<integer>" + std::to_string(number) + "</integer>"; },
                       [&](float number) { real(number); },
                       [&](double number) { real(number); },
                       [&](const std::string& text) {
                           out += "<string>";
                           appendEscaped(out, text);
                           out += "</string>";
                       },
                       [&](const Data& data) { out += "<data>" + data.base64EncodedString() + "</data>"; },
                       [&](const Date& date) { out += "<date>" + date.iso8601String() + "</date>"; },
                       [&](const PropertyListValue::Array& array) {
                           if (array.empty()) {
                               out += "<array/>";
                               return;
                           }
                           // The line breaks and tabs go between elements, where Reader skips
                           // them, and not into strings or keys.
                           out += "<array>\n";
                           for (const PropertyListValue& member : array) {
                               indent(depth + 1);
                               // The parameter named value hides the method, hence this->.
                               this->value(member, depth + 1);
                               out += '\n';
                           }
                           indent(depth);
                           out += "</array>";
                       },
                       [&](const PropertyListValue::Dictionary& dictionary) {
                           if (dictionary.empty()) {
                               out += "<dict/>";
                               return;
                           }
                           out += "<dict>\n";
                           // The map iterates in key order, so equal dictionaries give their keys
                           // in the same order.
                           for (const auto& [key, member] : dictionary) {
                               indent(depth + 1);
                               out += "<key>";
                               appendEscaped(out, key);
                               out += "</key>\n";
                               indent(depth + 1);
                               this->value(member, depth + 1);
                               out += '\n';
                           }
                           indent(depth);
                           out += "</dict>";
                       },
                   },
                   value.storage());
    }

private:
    // Depth starts at 1, which gives no tabs; members of the top-level container are at 2 and get
    // one. A depth of 0 would wrap to a huge count.
    void indent(int depth) { out.append(static_cast<std::size_t>(depth - 1), '\t'); }
    void real(double number) {
        out += "<real>";
        appendReal(out, number);
        out += "</real>";
    }
};

} // namespace

// The header goes in before the value, as Writer only appends. If the value cannot be written, the
// exception discards the partial text with the local writer.
std::string XMLPropertyList::document(const PropertyListValue& value) {
    Writer writer;
    writer.out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writer.value(value, 1);
    writer.out += "\n</plist>\n";
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // text would be copied.
    return std::move(writer.out);
}

PropertyListValue XMLPropertyList::parseDocument(std::string_view text) { return Reader(text).document(); }

// Neither a byte order mark nor an XML declaration is accepted here; both belong to document().
PropertyListValue XMLPropertyList::parseFragment(std::string_view text) { return Reader(text).fragment(); }

} // namespace Foundation

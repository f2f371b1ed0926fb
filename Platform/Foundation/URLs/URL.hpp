#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// An RFC 3986 URI reference, absolute or relative. Holds its text and the offsets of its
// components, so copies are cheap and readers never parse again.
class URL {
public:
    // Absent for empty text or text that is not a strict RFC 3986 reference (a space, a raw
    // non-ASCII byte, a bad percent escape, ...).
    static std::optional<URL> fromString(std::string_view text);
    // "file://" plus the path, percent-encoded where a path may not hold a character; a relative
    // path is made absolute against the current directory. A directory URL ends with "/".
    static URL fileURLWithPath(std::string_view path, bool isDirectory = false);

    const std::string& absoluteString() const { return text_; }

    // The components as written, except host() and path(), which are percent-decoded.
    std::optional<std::string> scheme() const;
    // Absent when there is no authority or its host is empty ("file:///tmp"); an IPv6 literal
    // comes without its brackets.
    std::optional<std::string> host() const;
    // Absent when there is none, it is empty, or it does not fit an int.
    std::optional<int> port() const;
    // Percent-decoded, without a trailing "/" (the root path "/" stays "/"). A path whose escapes
    // do not decode to UTF-8 is given as written, except in a file URL, whose path is bytes.
    std::string path() const;
    // The path as written: still percent-encoded, trailing "/" kept.
    std::string_view percentEncodedPath() const { return path_.in(text_); }
    std::optional<std::string> query() const;
    std::optional<std::string> fragment() const;

    // The last non-empty decoded path component; "/" for the root path, "" for an empty path.
    std::string lastPathComponent() const;

    // The scheme is "file" (in any letter case).
    bool isFileURL() const;

    // Adds one component with exactly one "/" between it and the path, percent-encoding what a
    // path may not hold ("%", "?", "#", spaces, non-ASCII, ...); "/" inside the component stays a
    // separator. Query and fragment are kept. A directory component ends with "/".
    URL appendingPathComponent(std::string_view component, bool isDirectory = false) const;

    friend bool operator==(const URL& a, const URL& b) { return a.text_ == b.text_; }

private:
    // A component's place in text_; absent components have present == false.
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
        bool present = false;
        std::string_view in(const std::string& text) const { return {text.data() + begin, length}; }
    };

    friend class URLComponents;

    URL() = default;
    // Validates strictly and records the component spans.
    static std::optional<URL> parse(std::string text);
    std::optional<std::string> component(Span span) const;
    std::string decodedPath(std::string_view text) const;

    std::string text_;
    Span scheme_;
    Span userInfo_;
    Span host_;
    Span port_;
    Span path_;
    Span query_;
    Span fragment_;
};

} // namespace Foundation

template <>
struct std::hash<Foundation::URL> {
    std::size_t operator()(const Foundation::URL& url) const noexcept {
        return std::hash<std::string>{}(url.absoluteString());
    }
};

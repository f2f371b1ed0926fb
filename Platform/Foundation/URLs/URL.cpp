/*
 * Turns text into a URL by having uriparser validate it and then recording where each component
 * lies, so the getters only slice the stored text. Each URL made here comes out of parse():
 * fromString hands it the caller's text, while appendingPathComponent and fileURLWithPath
 * percent-encode their input, assemble a new text and parse that. Getters copy a slice as written
 * or decode it, and file URLs decode their path as raw bytes.
 */
#include "Platform/Foundation/URLs/URL.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/URLs/PercentEncoding.hpp"

#include <uriparser/Uri.h>

#include <cerrno>
#include <climits>
#include <limits>
#include <unistd.h>

namespace Foundation {

namespace {

using detail::decodedOrVerbatim;

// Uses the parser only for its verdict: on success the structure it built is freed at once, and
// parse() works out the boundaries itself.
bool validatesStrictly(const std::string& text) {
    UriUriA uri;
    const char* errorPos = nullptr;
    // On failure the parser frees what it built.
    if (uriParseSingleUriExA(&uri, text.data(), text.data() + text.size(), &errorPos) != URI_SUCCESS) {
        return false;
    }
    uriFreeUriMembersA(&uri);
    return true;
}

// The buffer doubles from 256 bytes while getcwd reports ERANGE. Any other error, or a failure
// with a buffer already above 1 MiB, falls back to "/", so callers still get an absolute path.
std::string currentDirectory() {
    std::string buffer(256, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (std::size_t{1} << 20)) return "/";
        buffer.resize(buffer.size() * 2);
    }
    // Cuts the zero padding after the terminator, which would otherwise be encoded into the URL.
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

} // namespace

std::optional<URL> URL::fromString(std::string_view text) {
    return parse(std::string(text));
}

std::optional<URL> URL::parse(std::string text) {
    // Spans hold 32-bit offsets, so longer text is refused before a cast could truncate one.
    if (text.empty() || text.size() >= std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    if (!validatesStrictly(text)) return std::nullopt;

    // The text is a valid reference, so the component boundaries of RFC 3986 appendix B apply.
    URL url;
    const std::string_view view(text);
    const auto size = static_cast<std::uint32_t>(view.size());
    auto span = [](std::size_t begin, std::size_t end) {
        return Span{static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin), true};
    };

    std::size_t position = 0;
    // A colon ends a scheme only if no "/", "?" or "#" comes before it: "a/b:c" stops at the "/"
    // and has no scheme.
    std::size_t firstDelimiter = view.find_first_of(":/?#");
    if (firstDelimiter != std::string_view::npos && view[firstDelimiter] == ':' && firstDelimiter > 0) {
        url.scheme_ = span(0, firstDelimiter);
        position = firstDelimiter + 1;
    }
    if (view.substr(position, 2) == "//") {
        std::size_t authorityBegin = position + 2;
        std::size_t authorityEnd = view.find_first_of("/?#", authorityBegin);
        if (authorityEnd == std::string_view::npos) authorityEnd = size;
        std::size_t hostBegin = authorityBegin;
        std::size_t at = view.substr(authorityBegin, authorityEnd - authorityBegin).find('@');
        if (at != std::string_view::npos) {
            url.userInfo_ = span(authorityBegin, authorityBegin + at);
            hostBegin = authorityBegin + at + 1;
        }
        std::size_t hostEnd = hostBegin;
        // A bracketed address holds colons of its own, so the host must run through "]"; the plain
        // scan would cut "[::1]:80" right after "[". The brackets stay in the span and host()
        // strips them.
        if (hostEnd < authorityEnd && view[hostEnd] == '[') {
            std::size_t bracket = view.find(']', hostEnd);
            if (bracket == std::string_view::npos || bracket >= authorityEnd) return std::nullopt;
            hostEnd = bracket + 1;
        } else {
            while (hostEnd < authorityEnd && view[hostEnd] != ':') ++hostEnd;
        }
        url.host_ = span(hostBegin, hostEnd);
        if (hostEnd < authorityEnd && view[hostEnd] == ':') url.port_ = span(hostEnd + 1, authorityEnd);
        position = authorityEnd;
    }
    std::size_t pathEnd = view.find_first_of("?#", position);
    if (pathEnd == std::string_view::npos) pathEnd = size;
    url.path_ = span(position, pathEnd);
    position = pathEnd;
    if (position < size && view[position] == '?') {
        // Only "#" ends a query, so further "?" characters belong to it.
        std::size_t queryEnd = view.find('#', position + 1);
        if (queryEnd == std::string_view::npos) queryEnd = size;
        url.query_ = span(position + 1, queryEnd);
        position = queryEnd;
    }
    if (position < size && view[position] == '#') url.fragment_ = span(position + 1, size);

    // The move comes last because view points into text. The spans are offsets, so they hold
    // equally for text_.
    url.text_ = std::move(text);
    return url;
}

std::optional<std::string> URL::component(Span span) const {
    if (!span.present) return std::nullopt;
    return std::string(span.in(text_));
}

std::optional<std::string> URL::scheme() const {
    return component(scheme_);
}

std::optional<std::string> URL::host() const {
    if (!host_.present || host_.length == 0) return std::nullopt;
    std::string_view host = host_.in(text_);
    if (host.front() == '[') return std::string(host.substr(1, host.size() - 2));
    return decodedOrVerbatim(host);
}

// Validation leaves only digits in the port. The limit is tested after each digit, so value never
// grows far enough to overflow a long long.
std::optional<int> URL::port() const {
    if (!port_.present || port_.length == 0) return std::nullopt;
    long long value = 0;
    for (char c : port_.in(text_)) {
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string URL::decodedPath(std::string_view text) const {
    // A file path is bytes: its escapes decode whatever bytes they name.
    if (isFileURL()) {
        if (auto bytes = detail::percentDecodedBytes(text)) return std::move(*bytes);
    }
    return decodedOrVerbatim(text);
}

// Removes at most one "/" ("/a//" gives "/a/"), and does so before decoding, so an escaped slash
// at the end is not taken for the separator.
std::string URL::path() const {
    std::string_view path = path_.in(text_);
    if (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return decodedPath(path);
}

std::optional<std::string> URL::query() const {
    return component(query_);
}

std::optional<std::string> URL::fragment() const {
    return component(fragment_);
}

// Unlike path(), drops all trailing slashes: "/a/b//" gives "b". Splitting before decoding keeps a
// name with an escaped slash in one piece.
std::string URL::lastPathComponent() const {
    std::string_view path = path_.in(text_);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    if (path.empty()) return path_.length > 0 ? "/" : "";
    std::size_t slash = path.rfind('/');
    return decodedPath(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool URL::isFileURL() const {
    std::string_view scheme = scheme_.present ? scheme_.in(text_) : std::string_view();
    if (scheme.size() != 4) return false;
    constexpr std::string_view file = "file";
    for (std::size_t i = 0; i < 4; ++i) {
        char c = scheme[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != file[i]) return false;
    }
    return true;
}

URL URL::appendingPathComponent(std::string_view component, bool isDirectory) const {
    while (!component.empty() && component.front() == '/') component.remove_prefix(1);
    std::string_view path = path_.in(text_);
    const std::size_t pathEnd = path_.begin + path_.length;

    std::string result;
    // An escaped byte takes three characters, and up to two slashes may be added.
    result.reserve(text_.size() + component.size() * 3 + 2);
    result.append(text_, 0, pathEnd);
    // An empty path needs a "/" only after an authority; without one, adding it would turn a
    // relative reference into an absolute path.
    if (path.empty()) {
        if (host_.present) result.push_back('/');
    } else if (path.back() != '/') {
        result.push_back('/');
    }
    // Without scheme and authority a first segment holding ":" would read as a scheme.
    PercentEncoding allowed = PercentEncoding::urlPathAllowed();
    if (!scheme_.present && !host_.present && path.empty()) allowed = allowed.removing(":");
    detail::appendPercentEncodedBytes(result, component, allowed);
    if (isDirectory && result.back() != '/') result.push_back('/');
    result.append(text_, pathEnd, std::string::npos);

    // The old spans do not fit the new text, so it is parsed afresh. The return type has no way to
    // report failure, so a refusal is fatal.
    auto appended = parse(std::move(result));
    if (!appended) Base::fatalError("URL::appendingPathComponent built an invalid URL");
    return std::move(*appended);
}

URL URL::fileURLWithPath(std::string_view path, bool isDirectory) {
    std::string absolute;
    if (path.empty() || path.front() != '/') {
        absolute = currentDirectory();
        if (absolute.back() != '/') absolute.push_back('/');
        isDirectory = isDirectory || path.empty();
    }
    absolute.append(path);
    if (isDirectory && absolute.back() != '/') absolute.push_back('/');

    std::string text = "file://";
    text.reserve(text.size() + absolute.size() + 16);
    detail::appendPercentEncodedBytes(text, absolute, PercentEncoding::urlPathAllowed());
    auto url = parse(std::move(text));
    if (!url) Base::fatalError("URL::fileURLWithPath built an invalid URL");
    return std::move(*url);
}

} // namespace Foundation

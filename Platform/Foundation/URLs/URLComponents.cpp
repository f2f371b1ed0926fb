/*
 * Splits a URL into separately stored, still encoded components and joins them back together.
 * fromString goes through URL's strict parsing and fromURL copies the recorded spans; plain
 * getters and setters convert between decoded and encoded text on the way. Setters check nothing,
 * so combinations that do not form a URL surface only in url(), which applies its own structural
 * checks and then parses the composed text again. string() and the query item methods build on
 * that same stored state.
 */
#include "Platform/Foundation/URLs/URLComponents.hpp"

#include "Platform/Foundation/URLs/PercentEncoding.hpp"

#include <charconv>
#include <climits>

namespace Foundation {

namespace {

using detail::decodedOrVerbatim;

// Absent stays absent here and in encoded(), so a missing component never turns into an empty one.
std::optional<std::string> decoded(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return decodedOrVerbatim(*text);
}

std::optional<std::string> encoded(const std::optional<std::string>& text, const PercentEncoding& allowed) {
    if (!text) return std::nullopt;
    std::string out;
    out.reserve(text->size());
    detail::appendPercentEncodedBytes(out, *text, allowed);
    return out;
}

// A name must escape "=" because queryItems() splits at the first one. A value may keep it:
// "a=b=c" reads back as name "a" and value "b=c".
constexpr PercentEncoding queryItemNameAllowed() { return PercentEncoding::urlQueryAllowed().removing("&="); }
constexpr PercentEncoding queryItemValueAllowed() { return PercentEncoding::urlQueryAllowed().removing("&"); }

} // namespace

std::optional<URLComponents> URLComponents::fromString(std::string_view text) {
    // URL::fromString refuses empty text, so this case is answered first. For the same reason
    // url() is absent for components that are still all empty.
    if (text.empty()) return URLComponents();
    auto url = URL::fromString(text);
    if (!url) return std::nullopt;
    return fromURL(*url);
}

std::optional<URLComponents> URLComponents::fromURL(const URL& url, bool /*resolvingAgainstBaseURL*/) {
    URLComponents components;
    const std::string& text = url.text_;
    auto part = [&](URL::Span span) -> std::optional<std::string> {
        if (!span.present) return std::nullopt;
        return std::string(span.in(text));
    };
    components.scheme_ = part(url.scheme_);
    // Only the first colon separates: "u:p:q" gives user "u" and password "p:q". Without a colon
    // the password stays absent, while "u:" gives an empty one.
    if (url.userInfo_.present) {
        std::string_view userInfo = url.userInfo_.in(text);
        std::size_t colon = userInfo.find(':');
        components.user_ = std::string(userInfo.substr(0, colon));
        if (colon != std::string_view::npos) components.password_ = std::string(userInfo.substr(colon + 1));
    }
    components.host_ = part(url.host_);
    if (url.port_.present && url.port_.length > 0) {
        std::string_view port = url.port_.in(text);
        int value = 0;
        auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // from_chars reports a value too large for int as an error, and the end check demands that
        // the whole port was consumed.
        if (error != std::errc() || end != port.data() + port.size()) return std::nullopt;
        components.port_ = value;
    }
    components.path_ = std::string(url.path_.in(text));
    components.query_ = part(url.query_);
    components.fragment_ = part(url.fragment_);
    return components;
}

std::optional<URL> URLComponents::url() const {
    const bool hasAuthority = host_ || user_ || password_ || port_;
    if (hasAuthority) {
        // Host "h" beside path "p" would be written "//hp" and read back as host "hp".
        if (!path_.empty() && path_.front() != '/') return std::nullopt;
    } else {
        // Written without an authority, "//a/b" would read back as host "a" and path "/b".
        if (path_.starts_with("//")) return std::nullopt;
        if (!scheme_) {
            // "a:b/c" would read back with scheme "a". A colon after the first "/" is harmless,
            // and without any "/" the whole path is the first segment.
            std::string_view firstSegment = std::string_view(path_).substr(0, path_.find('/'));
            if (firstSegment.find(':') != std::string_view::npos) return std::nullopt;
        }
    }
    if (port_ && *port_ < 0) return std::nullopt;

    std::string text;
    text.reserve(16 + path_.size() + (host_ ? host_->size() : 0) + (query_ ? query_->size() : 0));
    if (scheme_) {
        text.append(*scheme_);
        text.push_back(':');
    }
    if (hasAuthority) {
        text.append("//");
        // A password without a user is written as ":password@", which fromURL reads back with an
        // empty user rather than an absent one.
        if (user_ || password_) {
            if (user_) text.append(*user_);
            if (password_) {
                text.push_back(':');
                text.append(*password_);
            }
            text.push_back('@');
        }
        if (host_) text.append(*host_);
        if (port_) {
            text.push_back(':');
            text.append(std::to_string(*port_));
        }
    }
    text.append(path_);
    if (query_) {
        text.push_back('?');
        text.append(*query_);
    }
    if (fragment_) {
        text.push_back('#');
        text.append(*fragment_);
    }
    // The scheme and the percentEncoded* values are stored as given, so this parse is where
    // characters they may not hold are caught.
    return URL::parse(std::move(text));
}

std::optional<std::string> URLComponents::string() const {
    auto composed = url();
    if (!composed) return std::nullopt;
    return composed->absoluteString();
}

std::optional<std::string> URLComponents::user() const {
    return decoded(user_);
}

void URLComponents::setUser(const std::optional<std::string>& user) {
    user_ = encoded(user, PercentEncoding::urlUserAllowed());
}

std::optional<std::string> URLComponents::password() const {
    return decoded(password_);
}

void URLComponents::setPassword(const std::optional<std::string>& password) {
    password_ = encoded(password, PercentEncoding::urlPasswordAllowed());
}

// Keeps the brackets of an IPv6 literal, unlike URL::host().
std::optional<std::string> URLComponents::host() const {
    return decoded(host_);
}

void URLComponents::setHost(const std::optional<std::string>& host) {
    host_ = encoded(host, PercentEncoding::urlHostAllowed());
}

std::string URLComponents::path() const {
    return decodedOrVerbatim(path_);
}

void URLComponents::setPath(std::string_view path) {
    path_.clear();
    detail::appendPercentEncodedBytes(path_, path, PercentEncoding::urlPathAllowed());
}

std::optional<std::string> URLComponents::query() const {
    return decoded(query_);
}

void URLComponents::setQuery(const std::optional<std::string>& query) {
    query_ = encoded(query, PercentEncoding::urlQueryAllowed());
}

std::optional<std::string> URLComponents::fragment() const {
    return decoded(fragment_);
}

void URLComponents::setFragment(const std::optional<std::string>& fragment) {
    fragment_ = encoded(fragment, PercentEncoding::urlFragmentAllowed());
}

// "a=1&b&c=" gives "a" with "1", "b" with no value and "c" with an empty one. Parts are split
// before they are decoded, so an escaped "&" or "=" stays data. An empty part, as in "a&&b",
// yields an item with an empty name.
std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
    if (!query_) return std::nullopt;
    std::vector<URLQueryItem> items;
    std::string_view rest = *query_;
    // Without this return the loop would report one item with an empty name.
    if (rest.empty()) return items;
    while (true) {
        std::size_t ampersand = rest.find('&');
        std::string_view item = rest.substr(0, ampersand);
        std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            items.push_back({decodedOrVerbatim(item), std::nullopt});
        } else {
            items.push_back({decodedOrVerbatim(item.substr(0, equals)), decodedOrVerbatim(item.substr(equals + 1))});
        }
        // Must come before the prefix is removed: npos + 1 wraps to 0, so the last item would be
        // read forever.
        if (ampersand == std::string_view::npos) break;
        rest.remove_prefix(ampersand + 1);
    }
    return items;
}

// An empty list is not the same as an absent one: it stores an empty query, and the composed URL
// then carries a bare "?".
void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        query_.reset();
        return;
    }
    std::string query;
    for (const URLQueryItem& item : *items) {
        // Comparing addresses singles out the first item even when later items are equal to it.
        if (&item != &items->front()) query.push_back('&');
        detail::appendPercentEncodedBytes(query, item.name, queryItemNameAllowed());
        if (item.value) {
            query.push_back('=');
            detail::appendPercentEncodedBytes(query, *item.value, queryItemValueAllowed());
        }
    }
    query_ = std::move(query);
}

} // namespace Foundation

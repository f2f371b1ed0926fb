#pragma once

#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/URLs/URLQueryItem.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

// A URL taken apart into settable components. Each component is kept percent-encoded; the plain
// getters decode and the plain setters encode what the component may not hold, while the
// percentEncoded* forms read and write the text as it stands in the URL.
class URLComponents {
public:
    URLComponents() = default;
    // Absent for text that is not a strict RFC 3986 reference; the empty text gives empty components.
    static std::optional<URLComponents> fromString(std::string_view text);
    // Our URLs carry no base URL, so resolving changes nothing. Absent only for a port that does
    // not fit an int.
    static std::optional<URLComponents> fromURL(const URL& url, bool resolvingAgainstBaseURL = false);

    // The recomposed URL; absent when the components do not form one (a path without a leading
    // "/" beside an authority, a path starting with "//" without one, a first path segment holding
    // ":" without a scheme, a scheme or encoded component with characters it may not hold).
    std::optional<URL> url() const;
    // The text of url().
    std::optional<std::string> string() const;

    const std::optional<std::string>& scheme() const { return scheme_; }
    void setScheme(std::optional<std::string> scheme) { scheme_ = std::move(scheme); }

    std::optional<std::string> user() const;
    void setUser(const std::optional<std::string>& user);
    std::optional<std::string> password() const;
    void setPassword(const std::optional<std::string>& password);
    // "" for an empty authority ("file:///tmp"), absent without one.
    std::optional<std::string> host() const;
    void setHost(const std::optional<std::string>& host);
    const std::optional<int>& port() const { return port_; }
    void setPort(std::optional<int> port) { port_ = port; }
    std::string path() const;
    void setPath(std::string_view path);
    std::optional<std::string> query() const;
    // The text is taken as not yet encoded: characters a query may not hold are escaped, while
    // "&", "=", "+" and the other query characters stay as they are.
    void setQuery(const std::optional<std::string>& query);
    std::optional<std::string> fragment() const;
    void setFragment(const std::optional<std::string>& fragment);

    // The query split at "&", then each part at its first "=", decoded ("+" stays a plus sign);
    // order and duplicates are kept. Absent without a query, empty for an empty one.
    std::optional<std::vector<URLQueryItem>> queryItems() const;
    // Absent removes the query; names and values are encoded, "&" (and "=" in names) included.
    void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

    const std::optional<std::string>& percentEncodedUser() const { return user_; }
    void setPercentEncodedUser(std::optional<std::string> user) { user_ = std::move(user); }
    const std::optional<std::string>& percentEncodedPassword() const { return password_; }
    void setPercentEncodedPassword(std::optional<std::string> password) { password_ = std::move(password); }
    const std::optional<std::string>& percentEncodedHost() const { return host_; }
    void setPercentEncodedHost(std::optional<std::string> host) { host_ = std::move(host); }
    const std::string& percentEncodedPath() const { return path_; }
    void setPercentEncodedPath(std::string path) { path_ = std::move(path); }
    const std::optional<std::string>& percentEncodedQuery() const { return query_; }
    void setPercentEncodedQuery(std::optional<std::string> query) { query_ = std::move(query); }
    const std::optional<std::string>& percentEncodedFragment() const { return fragment_; }
    void setPercentEncodedFragment(std::optional<std::string> fragment) { fragment_ = std::move(fragment); }

    friend bool operator==(const URLComponents&, const URLComponents&) = default;

private:
    std::optional<std::string> scheme_;
    std::optional<std::string> user_;
    std::optional<std::string> password_;
    std::optional<std::string> host_;
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

} // namespace Foundation

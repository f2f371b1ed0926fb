#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace TesselAppBase {

// The URL with only its host replaced (scheme, user, port, path, query and fragment kept); absent
// when the result is not a URL.
std::optional<Foundation::URL> URLWithReplacedHost(const Foundation::URL& url, std::string_view host);

// The decoded value of the first query item named exactly `name` ("+" stays a plus sign). Absent
// without a query, without such an item, or for an item written without "="; empty for "name=".
std::optional<std::string> parameterValueWithName(const Foundation::URL& url, std::string_view name);

// A link text as an http URL: every character outside the URL query set is percent-encoded
// ("%", "#", spaces and non-ASCII included), and a text without a scheme gets "http". A text
// that starts with a host name but no "//" stays a path ("http:example.com/a"). Absent when the
// text is not UTF-8 or does not form a URL.
std::optional<Foundation::URL> makeURL(std::string_view httpString);

} // namespace TesselAppBase

/*
 * Edits, reads and builds URLs through their parsed components instead of cutting strings, and
 * gives nothing back when a parse fails.
 */
#include "TesselAppBase/Main/Extensions/Foundation/URL+Utils.hpp"

#include "Platform/Foundation/URLs/PercentEncoding.hpp"
#include "Platform/Foundation/URLs/URLComponents.hpp"

namespace TesselAppBase {

std::optional<Foundation::URL> URLWithReplacedHost(const Foundation::URL& url, std::string_view host) {
    // Passing true resolves a relative URL against its base first, so the result carries the
    // base's scheme and path too.
    auto components = Foundation::URLComponents::fromURL(url, true);
    if (!components) return std::nullopt;
    components->setHost(std::string(host));
    return components->url();
}

std::optional<std::string> parameterValueWithName(const Foundation::URL& url, std::string_view name) {
    auto components = Foundation::URLComponents::fromURL(url, false);
    if (!components) return std::nullopt;
    auto items = components->queryItems();
    if (!items) return std::nullopt;
    for (auto& item : *items) {
        // The first match ends the search, even when its value is absent. Moving is fine because
        // the items are a local copy.
        if (item.name == name) return std::move(item.value);
    }
    return std::nullopt;
}

std::optional<Foundation::URL> makeURL(std::string_view httpString) {
    // A "%" is encoded again: "a%20b" becomes "a%2520b".
    auto encoded = Foundation::addingPercentEncoding(httpString, Foundation::PercentEncoding::urlQueryAllowed());
    if (!encoded) return std::nullopt;
    auto components = Foundation::URLComponents::fromString(*encoded);
    if (!components) return std::nullopt;
    if (!components->scheme()) components->setScheme("http");
    return components->url();
}

} // namespace TesselAppBase

/*
 * Builds links in two stages: the text is joined and parsed, then the source mark is added through
 * URL components. The saved-recipe and feed links share the first stage, while withSource also
 * serves recipe links that come from elsewhere.
 */
#include "TesselWidgetCore/SavedRecipes/WidgetUrl.hpp"

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Platform/Foundation/URLs/URLComponents.hpp"

#include <string>
#include <vector>

namespace TesselWidgetCore {

namespace {

std::optional<Foundation::URL> link(std::string_view regionId, std::string_view destination) {
    constexpr std::string_view scheme = "com.mealmoot.ios";
    // The third slash starts the path and leaves the host empty. Region "gb-en" with
    // "/me/bookmarks" therefore gives the path "/gb-en/me/bookmarks".
    constexpr std::string_view separator = ":///";
    const std::string_view suffix = Core::BuildType::current().bundleIdentifierSuffix();
    std::string text;
    text.reserve(scheme.size() + suffix.size() + separator.size() + regionId.size() + destination.size());
    text.append(scheme).append(suffix).append(separator).append(regionId).append(destination);
    auto url = Foundation::URL::fromString(text);
    if (!url) return std::nullopt;
    return withSource(*url);
}

} // namespace

const Foundation::URLQueryItem& WidgetUrl::source() {
    static const Foundation::URLQueryItem item{"source", "widget"};
    return item;
}

std::optional<Foundation::URL> WidgetUrl::savedRecipes(std::string_view regionId) {
    return link(regionId, "/me/bookmarks");
}

std::optional<Foundation::URL> WidgetUrl::inspirationFeed(std::string_view regionId) {
    return link(regionId, "/suggested_feed_items");
}

Foundation::URL withSource(const Foundation::URL& url) {
    auto components = Foundation::URLComponents::fromURL(url, true);
    if (!components) return url;
    // A URL without a query has no item list, so the append starts from an empty one.
    std::vector<Foundation::URLQueryItem> items = components->queryItems().value_or(std::vector<Foundation::URLQueryItem>{});
    // Appended last: a query "a=1" becomes "a=1&source=widget".
    items.push_back(WidgetUrl::source());
    components->setQueryItems(items);
    return components->url().value_or(url);
}

} // namespace TesselWidgetCore

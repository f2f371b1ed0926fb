#pragma once

#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/URLs/URLQueryItem.hpp"

#include <optional>
#include <string_view>

namespace TesselWidgetCore {

// The deep links the widget opens: "com.mealmoot.ios<build suffix>:///<region>/<destination>",
// every one marked with source=widget. The scheme carries the build type's suffix so that the
// widget of a test build opens that build.
struct WidgetUrl {
    WidgetUrl() = default;

    // source=widget.
    static const Foundation::URLQueryItem& source();

    // The user's saved recipes in the region; absent when the region identifier makes no URL.
    static std::optional<Foundation::URL> savedRecipes(std::string_view regionId);
    // The inspiration feed of the region; absent when the region identifier makes no URL.
    static std::optional<Foundation::URL> inspirationFeed(std::string_view regionId);
};

// The URL with WidgetUrl::source() appended to its query items (existing items, an earlier
// "source" included, stay as they are). A URL that cannot be taken apart comes back unchanged.
Foundation::URL withSource(const Foundation::URL& url);

} // namespace TesselWidgetCore

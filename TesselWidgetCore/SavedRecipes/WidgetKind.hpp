#pragma once

#include <string_view>

namespace TesselWidgetCore {

// The kind under which the widget extension registers the saved-recipes widget.
struct WidgetKind {
    WidgetKind() = delete;

    static constexpr std::string_view savedRecipes = "com.mealmoot.ios.widget-kind.saved-recipes";
};

} // namespace TesselWidgetCore

#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace UIKit {

class UIBarButtonItem;
class UIView;

// One thing a navigation bar shows, where, after its layout: what tests read of a bar.
struct UINavigationBarSlot {
    enum class Kind : std::uint8_t { prompt, backButton, leftItem, title, titleView, rightItem, largeTitle };

    Kind kind;
    // The bar button item of a left or right item, or the back bar button item that gives the
    // back button its title (null for a back button without one).
    std::shared_ptr<UIBarButtonItem> item;
    // The view in the bar: the item's custom view, the view the bar made, the title view.
    std::shared_ptr<UIView> view;
    // In the bar's coordinates.
    CoreGraphics::CGRect frame;
    // The text shown: a title, the back button's title (none in the minimal mode), the prompt.
    std::optional<std::string> text;
};

} // namespace UIKit

#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"

#include <memory>
#include <optional>
#include <string>

namespace UIKit {

class UIImage;
class UIWindow;

namespace Testing {

// The large content viewer as the window shows it.
struct ShownLargeContentViewer {
    // The title it reads; none when it shows only an image.
    std::optional<std::string> title;
    // The image it shows; null when it shows only a title.
    std::shared_ptr<const UIImage> image;
    // Its panel, in the window's coordinates.
    CoreGraphics::CGRect frame;
    // Whether it is the window's front-most subview, drawn over everything else.
    bool isFrontmost = false;
};

// The large content viewer on the window; none when it is not up.
std::optional<ShownLargeContentViewer> shownLargeContentViewer(const UIWindow& window);

} // namespace Testing
} // namespace UIKit

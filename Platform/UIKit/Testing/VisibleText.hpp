#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"

#include <memory>
#include <string>

namespace UIKit {
class UIView;
}

namespace UIKit::Testing {

// A text a person can see: what it says, the part of its view's rectangle left on screen (in the
// window's coordinates, cut by every ancestor that clips and by the window), and the view that
// shows it (a label, a text field or a text view).
struct VisibleText {
    std::string text;
    CoreGraphics::CGRect frame;
    std::shared_ptr<UIView> view;
};

} // namespace UIKit::Testing

#pragma once

#include <memory>

namespace UIKit {
class UIWindow;
}

namespace UIKit::detail {

// The window made key last, while it lives: what the application reports as its key window.
std::shared_ptr<UIWindow> keyWindow();

} // namespace UIKit::detail

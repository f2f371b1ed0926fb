#pragma once

#include <memory>
#include <vector>

namespace UIKit {
class UIWindow;
}

namespace UIKit::detail {

// The windows that exist, in order of creation, held weakly: every window made with make<T>()
// enters at its set-up. Any thread.
class ApplicationWindowRegistry {
public:
    ApplicationWindowRegistry() = delete;

    static void add(const std::shared_ptr<UIWindow>& window);
    // The windows still alive, oldest first.
    static std::vector<std::shared_ptr<UIWindow>> windows();
};

} // namespace UIKit::detail

#include "Platform/UIKit/Application/ApplicationWindowRegistry.hpp"

#include <algorithm>
#include <mutex>

namespace UIKit::detail {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::weak_ptr<UIWindow>> windows;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void ApplicationWindowRegistry::add(const std::shared_ptr<UIWindow>& window) {
    if (!window) return;
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    // Windows that are gone leave as new ones come, so the list stays as long as the live ones.
    std::erase_if(r.windows, [](const std::weak_ptr<UIWindow>& w) { return w.expired(); });
    r.windows.push_back(window);
}

std::vector<std::shared_ptr<UIWindow>> ApplicationWindowRegistry::windows() {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    std::vector<std::shared_ptr<UIWindow>> alive;
    alive.reserve(r.windows.size());
    for (const auto& weak : r.windows) {
        if (auto window = weak.lock()) alive.push_back(std::move(window));
    }
    return alive;
}

} // namespace UIKit::detail

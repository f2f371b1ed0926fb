/*
 * Holds the layout direction in one process-wide atomic. The setter only stores, so a change shows
 * at the next read and nothing here tells existing views.
 */
#include "Platform/UIKit/Traits/ApplicationLayoutDirection.hpp"

#include <atomic>

namespace UIKit::detail {

namespace {
std::atomic<UIUserInterfaceLayoutDirection>& storedDirection() {
    static std::atomic<UIUserInterfaceLayoutDirection> direction{UIUserInterfaceLayoutDirection::leftToRight};
    return direction;
}
} // namespace

// Relaxed, since the value stands alone.
UIUserInterfaceLayoutDirection applicationLayoutDirection() { return storedDirection().load(std::memory_order_relaxed); }

void setApplicationLayoutDirection(UIUserInterfaceLayoutDirection direction) {
    storedDirection().store(direction, std::memory_order_relaxed);
}

} // namespace UIKit::detail

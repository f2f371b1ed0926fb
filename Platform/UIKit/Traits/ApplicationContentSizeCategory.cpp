/*
 * Keeps the text size in one process-wide atomic shared by the getter and the setter. Setting it
 * posts no notification.
 */
#include "Platform/UIKit/Traits/ApplicationContentSizeCategory.hpp"

#include <atomic>

namespace UIKit::detail {

namespace {
std::atomic<UIContentSizeCategory::Case>& storedCategory() {
    static std::atomic<UIContentSizeCategory::Case> category{UIContentSizeCategory::large};
    return category;
}
} // namespace

// Relaxed order is enough, as no other data is published along with the value.
UIContentSizeCategory applicationContentSizeCategory() { return storedCategory().load(std::memory_order_relaxed); }

void setApplicationContentSizeCategory(UIContentSizeCategory category) {
    storedCategory().store(category, std::memory_order_relaxed);
}

} // namespace UIKit::detail

/*
 * Merges collections, compares their colour traits and keeps a current collection for each thread.
 * Reading, setting, resetting and the scoped performAsCurrent share one thread-local optional, so
 * a change on one thread is never seen on another.
 */
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include "Platform/UIKit/Traits/DeviceTraits.hpp"

namespace UIKit {

namespace {

// Per thread, as the platform keeps it; absent until the thread sets one.
std::optional<UITraitCollection>& threadCurrent() {
    thread_local std::optional<UITraitCollection> current;
    return current;
}

} // namespace

UITraitCollection UITraitCollection::traitsFrom(std::span<const UITraitCollection> collections) {
    // Starts with everything unspecified, which is also the result for an empty span. Later
    // collections win trait by trait: light at scale 2 followed by dark alone gives dark at scale
    // 2.
    UITraitCollection merged;
    for (const UITraitCollection& c : collections) {
        if (c.userInterfaceStyle != UIUserInterfaceStyle::unspecified) merged.userInterfaceStyle = c.userInterfaceStyle;
        if (c.accessibilityContrast != UIAccessibilityContrast::unspecified)
            merged.accessibilityContrast = c.accessibilityContrast;
        if (c.preferredContentSizeCategory != UIContentSizeCategory::unspecified)
            merged.preferredContentSizeCategory = c.preferredContentSizeCategory;
        if (c.displayScale != 0) merged.displayScale = c.displayScale;
        if (c.layoutDirection != UITraitEnvironmentLayoutDirection::unspecified) merged.layoutDirection = c.layoutDirection;
        if (c.horizontalSizeClass != UIUserInterfaceSizeClass::unspecified)
            merged.horizontalSizeClass = c.horizontalSizeClass;
        if (c.verticalSizeClass != UIUserInterfaceSizeClass::unspecified) merged.verticalSizeClass = c.verticalSizeClass;
    }
    return merged;
}

bool UITraitCollection::hasDifferentColorAppearance(const std::optional<UITraitCollection>& other) const {
    if (!other) return true;
    // The stored values are compared as they are, so unspecified against light counts as
    // different.
    return userInterfaceStyle != other->userInterfaceStyle || accessibilityContrast != other->accessibilityContrast;
}

UITraitCollection UITraitCollection::current() {
    // Only an absent collection falls back to the device. One that was set is returned as it is,
    // with its unspecified traits unfilled.
    if (const auto& set = threadCurrent()) return *set;
    // The same traits a window starts with, so code outside a view follows the application's
    // text size and direction too.
    return detail::deviceTraits();
}

void UITraitCollection::setCurrent(const UITraitCollection& collection) { threadCurrent() = collection; }

void UITraitCollection::resetCurrent() { threadCurrent().reset(); }

void UITraitCollection::performAsCurrent(const std::function<void()>& actions) const {
    // Saves the optional itself, so a thread that had set nothing goes back to following the
    // device. Each call restores what it found, which lets calls nest and undoes a setCurrent made
    // by the actions.
    struct Restore {
        std::optional<UITraitCollection> previous;
        ~Restore() { threadCurrent() = std::move(previous); }
    } restore{threadCurrent()};
    // Must follow the construction of restore, which would otherwise save this collection as the
    // previous one.
    threadCurrent() = *this;
    actions();
}

} // namespace UIKit

/*
 * Keeps a bar item's title, image, enabled flag, accessibility texts and per-state title
 * attributes, and reports changes through itemDidChange, which by default calls the one observer.
 * Title attributes live in a list with at most one entry for a state. Names of attributes set
 * outside an appearance pass are kept too, so that proxy values can be told from the item's own.
 */
#include "Platform/UIKit/Bars/UIBarItem.hpp"

#include "Platform/UIKit/View/UIAppearance.hpp"

#include <algorithm>

namespace UIKit {

void UIBarItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    itemDidChange();
}

void UIBarItem::setImage(UIImageRef image) {
    image_ = std::move(image);
    itemDidChange();
}

void UIBarItem::setEnabled(bool enabled) {
    // Setting the same value again stops here, so the observer is not told and causes no needless
    // layout.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    itemDidChange();
}

void UIBarItem::setAccessibilityIdentifier(std::optional<std::string> identifier) {
    accessibilityIdentifier_ = std::move(identifier);
    itemDidChange();
}

void UIBarItem::setAccessibilityLabel(std::optional<std::string> label) {
    accessibilityLabel_ = std::move(label);
    itemDidChange();
}

std::string UIBarItem::titleTextAttributesProperty(UIControlState state) {
    // A state with raw value 2 gives "titleTextAttributes.2". The proxy records its values under
    // the same name, so the format has to stay shared.
    return "titleTextAttributes." + std::to_string(state.rawValue);
}

void UIBarItem::setTitleTextAttributes(std::optional<NSAttributedStringAttributes> attributes, UIControlState state) {
    // A proxy value arrives while the registry applies it; anything else is the item's own.
    if (!detail::AppearanceRegistry::isApplying()) {
        std::string property = titleTextAttributesProperty(state);
        // Passing nullopt records the name too: clearing a state counts as the item's own choice.
        // The search keeps a name from being listed twice.
        if (std::find(explicitProperties_.begin(), explicitProperties_.end(), property) == explicitProperties_.end()) {
            explicitProperties_.push_back(std::move(property));
        }
    }
    auto at = std::find_if(titleTextAttributes_.begin(), titleTextAttributes_.end(),
                           [&](const StateAttributes& entry) { return entry.state == state; });
    if (!attributes) {
        if (at != titleTextAttributes_.end()) titleTextAttributes_.erase(at);
    } else if (at != titleTextAttributes_.end()) {
        at->attributes = std::move(*attributes);
    } else {
        titleTextAttributes_.push_back({state, std::move(*attributes)});
    }
    itemDidChange();
}

std::optional<NSAttributedStringAttributes> UIBarItem::titleTextAttributes(UIControlState state) const {
    auto at = std::find_if(titleTextAttributes_.begin(), titleTextAttributes_.end(),
                           [&](const StateAttributes& entry) { return entry.state == state; });
    if (at == titleTextAttributes_.end()) return std::nullopt;
    return at->attributes;
}

std::optional<NSAttributedStringAttributes> UIBarItem::effectiveTitleTextAttributes(UIControlState state) const {
    // The two states are not merged: an entry for this state that holds just a font hides a colour
    // given for the normal state.
    if (auto own = titleTextAttributes(state)) return own;
    return titleTextAttributes(UIControlState::normal());
}

} // namespace UIKit

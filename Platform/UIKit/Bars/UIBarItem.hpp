#pragma once

#include "Platform/UIKit/Controls/UIControlState.hpp"
#include "Platform/UIKit/Text/NSAttributedStringAttributes.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace UIKit {

// What bar button items and tab bar items share: a title, an image, enabled, a tag, accessibility
// and title text attributes per control state. Not a view: the bar showing the item makes a view
// for it and is told of every change (itemDidChange). Main thread only.
class UIBarItem {
public:
    UIBarItem() = default;
    virtual ~UIBarItem() = default;
    UIBarItem(const UIBarItem&) = delete;
    UIBarItem& operator=(const UIBarItem&) = delete;

    const std::optional<std::string>& title() const { return title_; }
    virtual void setTitle(std::optional<std::string> title);
    const UIImageRef& image() const { return image_; }
    virtual void setImage(UIImageRef image);
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    int64_t tag() const { return tag_; }
    void setTag(int64_t tag) { tag_ = tag; }

    const std::optional<std::string>& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::optional<std::string> identifier);
    const std::optional<std::string>& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::optional<std::string> label);

    // The attributes given for exactly this state (by the item or, once it was shown in a bar, by
    // an appearance proxy); none when neither gave any. A value the item was given itself is
    // never replaced by a proxy's.
    void setTitleTextAttributes(std::optional<NSAttributedStringAttributes> attributes, UIControlState state);
    std::optional<NSAttributedStringAttributes> titleTextAttributes(UIControlState state) const;
    // For a displayed state: that state's attributes, else the normal state's.
    std::optional<NSAttributedStringAttributes> effectiveTitleTextAttributes(UIControlState state) const;

    // The appearance property names the item set itself ("titleTextAttributes.<state>").
    const std::vector<std::string>& explicitAppearanceProperties() const { return explicitProperties_; }
    static std::string titleTextAttributesProperty(UIControlState state);

    // The view of the bar showing the item hears of its changes through this (one at a time).
    void setChangeObserver(std::function<void()> observer) { changeObserver_ = std::move(observer); }

protected:
    // Called after every change of what the item shows; tells the observer.
    virtual void itemDidChange() {
        if (changeObserver_) changeObserver_();
    }

private:
    struct StateAttributes {
        UIControlState state;
        NSAttributedStringAttributes attributes;
    };

    std::optional<std::string> title_;
    UIImageRef image_;
    std::optional<std::string> accessibilityIdentifier_;
    std::optional<std::string> accessibilityLabel_;
    std::vector<StateAttributes> titleTextAttributes_;
    std::vector<std::string> explicitProperties_;
    std::function<void()> changeObserver_;
    int64_t tag_ = 0;
    bool enabled_ = true;
};

} // namespace UIKit

#pragma once

#include "Platform/UIKit/Bars/UIBarItem.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace UIKit {

class UIImage;

// What a tab bar shows for a controller. Made by the controller on first use, with its title; a
// controller's title change is passed on to it. Changes reach the tab bar showing it.
class UITabBarItem : public UIBarItem {
public:
    UITabBarItem() = default;
    UITabBarItem(std::optional<std::string> title, std::shared_ptr<const UIImage> image,
                 std::shared_ptr<const UIImage> selectedImage = nullptr)
        : selectedImage_(std::move(selectedImage)) {
        UIBarItem::setTitle(std::move(title));
        UIBarItem::setImage(std::move(image));
    }
    UITabBarItem(std::optional<std::string> title, std::shared_ptr<const UIImage> image, int64_t tag)
        : UITabBarItem(std::move(title), std::move(image)) {
        setTag(tag);
    }

    // The image shown while selected; none shows image().
    const std::shared_ptr<const UIImage>& selectedImage() const { return selectedImage_; }
    void setSelectedImage(std::shared_ptr<const UIImage> image) {
        selectedImage_ = std::move(image);
        itemDidChange();
    }
    // The text of the badge; none shows no badge.
    const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(std::optional<std::string> value) {
        badgeValue_ = std::move(value);
        itemDidChange();
    }

private:
    std::shared_ptr<const UIImage> selectedImage_;
    std::optional<std::string> badgeValue_;
};

} // namespace UIKit

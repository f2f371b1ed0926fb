#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>

namespace UIKit {

class UIImageView;
class UILabel;
class UIWindow;

namespace detail {

// The enlarged preview the large content viewer shows: an item's large content image over its
// large content title, on a rounded panel centred in the window, in front of everything else.
// Touches go through it to the views below, so the finger keeps finding items.
class LargeContentViewerHUD : public UIView {
public:
    static constexpr CoreGraphics::CGFloat minimumSide = 160;
    static constexpr CoreGraphics::CGFloat padding = 16;
    static constexpr CoreGraphics::CGFloat spacing = 8;
    // The square a scaled image fills (less the item's image insets).
    static constexpr CoreGraphics::CGFloat imageSide = 80;
    // The least room kept between the panel and the window's edges.
    static constexpr CoreGraphics::CGFloat windowMargin = 20;
    static constexpr CoreGraphics::CGFloat titleFontSize = 28;

    LargeContentViewerHUD();
    ~LargeContentViewerHUD() override;

    // Shows the item's title and image in the middle of the window, above its other subviews.
    // An item with neither shows nothing.
    void show(const UIView& item, UIWindow& window);
    void hide();

    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }

protected:
    void setUp() override;

private:
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> titleLabel_;
};

} // namespace detail
} // namespace UIKit

/*
 * Lays out and places a panel that previews one item's large content. setUp creates the image view
 * and the label, so it must run before show, which refills and resizes them for each item and then
 * puts the panel in the window. hide only detaches the panel, so the same object can be shown
 * again, in the same window or another.
 */
#include "Platform/UIKit/Controls/Detail/LargeContentViewerHUD.hpp"

#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>

namespace UIKit::detail {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// The shade is picked inside the closure, from the traits it is handed, not when the panel is set
// up; every style but dark takes the light value.
UIColorRef byAppearance(CGFloat lightWhite, CGFloat darkWhite, CGFloat alpha) {
    return UIColor::dynamic([lightWhite, darkWhite, alpha](const UITraitCollection& traits) {
        return UIColor::white(traits.userInterfaceStyle == UIUserInterfaceStyle::dark ? darkWhite : lightWhite, alpha);
    });
}

// The image's size in the panel: a scaling item's image fills the image square less its insets,
// keeping its proportions; any other shows at its own size, shrunk only to fit the panel.
CGSize shownImageSize(const UIView& item, const UIImage& image, CGFloat widthLimit) {
    const CGSize natural = image.size();
    // An image without area would make the ratios below divide by zero.
    if (natural.width <= 0 || natural.height <= 0) return {0, 0};
    CGFloat boxWidth = widthLimit;
    CGFloat boxHeight = widthLimit;
    if (item.scalesLargeContentImage()) {
        const UIEdgeInsets& insets = item.largeContentImageInsets();
        boxWidth = std::max<CGFloat>(0, LargeContentViewerHUD::imageSide - insets.left - insets.right);
        boxHeight = std::max<CGFloat>(0, LargeContentViewerHUD::imageSide - insets.top - insets.bottom);
    } else if (natural.width <= widthLimit) {
        return natural;
    }
    // The smaller ratio keeps the whole image inside the box. Without insets, a scaling 40 by 20
    // image gets min(2, 4) and becomes 80 by 40; a non-scaling 400 by 200 image under a limit of
    // 300 gets min(0.75, 1.5) and becomes 300 by 150.
    const CGFloat scale = std::min(boxWidth / natural.width, boxHeight / natural.height);
    return {natural.width * scale, natural.height * scale};
}

} // namespace

LargeContentViewerHUD::LargeContentViewerHUD() = default;
LargeContentViewerHUD::~LargeContentViewerHUD() = default;

void LargeContentViewerHUD::setUp() {
    UIView::setUp();
    setUserInteractionEnabled(false);
    setBackgroundColor(byAppearance(0.97, 0.16, 0.96));
    layer().setCornerRadius(16);
    setClipsToBounds(true);
    imageView_ = make<UIImageView>();
    imageView_->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel_ = make<UILabel>();
    titleLabel_->setFont(UIFont::systemFont(titleFontSize, UIFont::Weight::semibold()));
    titleLabel_->setTextColor(byAppearance(0, 1, 1));
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    titleLabel_->setNumberOfLines(0);
    addSubview(imageView_);
    addSubview(titleLabel_);
}

void LargeContentViewerHUD::show(const UIView& item, UIWindow& window) {
    const std::optional<std::string> title = item.largeContentTitle();
    const std::shared_ptr<const UIImage> image = item.largeContentImage();
    const bool hasTitle = title && !title->empty();
    if (!hasTitle && !image) {
        hide();
        return;
    }

    const CGRect area = window.bounds();
    const CGFloat widthLimit = std::max<CGFloat>(0, area.size.width - 2 * windowMargin);
    const CGFloat contentLimit = std::max<CGFloat>(0, widthLimit - 2 * padding);
    // The views are reused from item to item, so a missing image or title has to clear what the
    // last item left.
    imageView_->setImage(image);
    const CGSize imageSize = image ? shownImageSize(item, *image, contentLimit) : CGSize{0, 0};
    titleLabel_->setText(hasTitle ? title : std::nullopt);
    const CGSize titleSize = hasTitle ? titleLabel_->sizeThatFits({contentLimit, 0}) : CGSize{0, 0};
    const CGFloat between = imageSize.height > 0 && titleSize.height > 0 ? spacing : 0;

    const CGFloat contentWidth = std::min(std::max(imageSize.width, titleSize.width), contentLimit);
    const CGFloat contentHeight = imageSize.height + between + titleSize.height;
    // The minimum side outranks the window margin, and the window's width outranks both: in a
    // window 150 wide, full content of 78 plus padding makes 110, raised to 160 and then cut to
    // 150.
    const CGFloat width = std::min(std::max(contentWidth + 2 * padding, minimumSide), std::max<CGFloat>(0, area.size.width));
    const CGFloat height = std::max(contentHeight + 2 * padding, minimumSide);
    setBounds({{0, 0}, {width, height}});
    setCenter({area.midX(), area.midY()});

    // Splits the slack that the minimum height leaves. An 80 high image over a 34 high title makes
    // 122, the panel is 160 high, so the image starts at 19 and the title at 107.
    CGFloat y = (height - contentHeight) / 2;
    imageView_->setFrame({{(width - imageSize.width) / 2, y}, imageSize});
    y += imageSize.height + between;
    titleLabel_->setFrame({{(width - contentWidth) / 2, y}, {contentWidth, titleSize.height}});

    const std::shared_ptr<UIView> self = std::static_pointer_cast<UIView>(shared_from_this());
    // A panel already in this window only needs raising over subviews added since.
    if (superview().get() == &window) {
        window.bringSubviewToFront(self);
    } else {
        window.addSubview(self);
    }
}

void LargeContentViewerHUD::hide() {
    if (superview()) removeFromSuperview();
}

} // namespace UIKit::detail

/*
 * Shows a bar button item as a control with an image, a title and, for a back button, a leading
 * indicator. The item is the source of what is shown: refresh copies its content into the
 * subviews, then asks for new measurement and layout. Measuring and layout work from the same part
 * sizes and spacing, so they must change together. A release inside goes to the bar for a back
 * button and otherwise to the item, whose answer tells whether the bar should be told of an opened
 * menu. The subviews exist only after setUp.
 */
#include "Platform/UIKit/Bars/Detail/BarButtonItemView.hpp"

#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UILargeContentViewerInteraction.hpp"

#include <algorithm>

namespace UIKit::detail {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

BarButtonItemView::BarButtonItemView(std::shared_ptr<UIBarButtonItem> item, std::weak_ptr<UINavigationBar> bar,
                                     bool backButton)
    : item_(std::move(item)), bar_(std::move(bar)), backButton_(backButton) {}

BarButtonItemView::BarButtonItemView(std::shared_ptr<UIBarButtonItem> item, std::function<void()> itemDidChange)
    : item_(std::move(item)), itemDidChange_(std::move(itemDidChange)), backButton_(false) {}

BarButtonItemView::~BarButtonItemView() = default;

void BarButtonItemView::setUp() {
    UIControl::setUp();
    label_ = make<UILabel>();
    imageView_ = make<UIImageView>();
    addSubview(imageView_);
    addSubview(label_);
    if (backButton_) {
        indicatorView_ = make<UIImageView>();
        addSubview(indicatorView_);
    }
    // Bar text does not grow with the text size; at accessibility sizes a long press shows it.
    setShowsLargeContentViewer(true);
    setScalesLargeContentImage(true);
    addInteraction(std::make_shared<UILargeContentViewerInteraction>());
    // Needs shared_from_this, which works only once a shared pointer owns the view, so this wiring
    // cannot move to the constructor.
    addTarget(std::static_pointer_cast<BarButtonItemView>(shared_from_this()), Selector("barButtonItemTapped:"),
              &BarButtonItemView::tapped, UIControlEvent::touchUpInside());
    // Weak because the view holds the item and the item keeps the observer; a strong capture would
    // keep them alive in a cycle.
    std::weak_ptr<BarButtonItemView> weakSelf = std::static_pointer_cast<BarButtonItemView>(shared_from_this());
    // A back button leaves the item's observer alone, so later changes to that item reach it only
    // through a call to refresh.
    if (!backButton_) {
        item_->setChangeObserver([weakSelf] {
            if (auto self = weakSelf.lock()) {
                // The view refreshes first, so a bar that measures it in response gets the new
                // title and image.
                self->refresh();
                if (auto bar = self->bar_.lock()) bar->barButtonItemDidChange();
                if (self->itemDidChange_) self->itemDidChange_();
            }
        });
    }
    refresh();
}

UIBarItem* BarButtonItemView::shownBarItem() const { return item_.get(); }

std::optional<std::string> BarButtonItemView::shownTitle() const {
    const auto& title = item_->title();
    if (!title || title->empty()) return std::nullopt;
    return title;
}

void BarButtonItemView::refresh() {
    // Disabled wins over highlighted, so a disabled item keeps its disabled attributes even while
    // pressed.
    const UIControlState state = !item_->isEnabled() ? UIControlState::disabled()
                                 : isHighlighted()   ? UIControlState::highlighted()
                                                     : UIControlState::normal();
    const std::optional<NSAttributedStringAttributes> attributes = item_->effectiveTitleTextAttributes(state);
    // Font and colour start from defaults on each pass, so an attribute that was taken away leaves
    // nothing behind; each one present replaces just its own default.
    UIFontRef font = UIFont::systemFont(17, item_->style() == UIBarButtonItem::Style::done ? UIFont::Weight::semibold()
                                                                                         : UIFont::Weight::regular());
    UIColorRef color = item_->tintColor() ? item_->tintColor() : tintColor();
    if (attributes) {
        if (const auto* value = attributes->find(NSAttributedStringKey::font()); value && value->font()) font = *value->font();
        if (const auto* value = attributes->find(NSAttributedStringKey::foregroundColor()); value && value->color()) {
            color = *value->color();
        }
    }
    label_->setFont(font);
    label_->setTextColor(color);
    label_->setText(shownTitle());
    imageView_->setImage(item_->image());
    if (indicatorView_) {
        auto bar = bar_.lock();
        // Without a bar or a custom image the picture is null, yet indicatorSize still reserves
        // the default room.
        indicatorView_->setImage(bar ? bar->backIndicatorImage() : nullptr);
    }
    UIControl::setEnabled(item_->isEnabled());
    UIView::setAccessibilityLabel(item_->accessibilityLabel() ? item_->accessibilityLabel() : shownTitle());
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGSize BarButtonItemView::indicatorSize() const {
    if (!backButton_) return {0, 0};
    auto bar = bar_.lock();
    if (bar && bar->backIndicatorImage()) return bar->backIndicatorImage()->size();
    return {UINavigationBar::defaultBackIndicatorWidth, 21};
}

// Spacing is added only between parts that have width: an image 20 wide and a title 40 wide give
// 20 + 4 + 40 = 64. A positive item width replaces that sum, whether smaller or larger, except on
// a back button. The tallest part sets the height.
CGSize BarButtonItemView::intrinsicContentSize() const {
    const CGSize label = shownTitle() ? label_->intrinsicContentSize() : CGSize{0, 0};
    const CGSize image = item_->image() ? item_->image()->size() : CGSize{0, 0};
    const CGSize indicator = indicatorSize();
    CGFloat width = indicator.width;
    if (indicator.width > 0 && (label.width > 0 || image.width > 0)) width += UINavigationBar::backIndicatorSpacing;
    width += image.width + label.width;
    if (image.width > 0 && label.width > 0) width += imageTitleSpacing;
    if (!backButton_ && item_->width() > 0) width = item_->width();
    return {width, std::max({label.height, image.height, indicator.height})};
}

CGSize BarButtonItemView::sizeThatFits(CGSize) const { return intrinsicContentSize(); }

void BarButtonItemView::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGRect area = bounds();
    const CGSize indicator = indicatorSize();
    const CGSize image = item_->image() ? item_->image()->size() : CGSize{0, 0};
    const CGSize label = shownTitle() ? label_->intrinsicContentSize() : CGSize{0, 0};
    const auto centredY = [&](CGFloat height) { return area.origin.y + (area.size.height - height) / 2; };
    CGFloat x = area.origin.x;
    if (indicatorView_) {
        indicatorView_->setFrame({{x, centredY(indicator.height)}, indicator});
        x += indicator.width + UINavigationBar::backIndicatorSpacing;
    }
    imageView_->setFrame({{x, centredY(image.height)}, image});
    if (image.width > 0) x += image.width + imageTitleSpacing;
    // The title takes what is left: in bounds 50 wide from zero, an image 20 wide puts x at 24, so
    // a title 40 wide is cut to 26. The lower limit keeps the width from going negative.
    label_->setFrame({{x, centredY(label.height)}, {std::max<CGFloat>(0, std::min(label.width, area.size.width - x)), label.height}});
}

// Changes the control alone; the next refresh puts back the item's own enabled state.
void BarButtonItemView::setEnabled(bool enabled) { UIControl::setEnabled(enabled); }

void BarButtonItemView::setHighlighted(bool highlighted) {
    // Read before the base call overwrites it. The label check below covers calls that arrive
    // before setUp has made the subviews.
    const bool changed = highlighted != isHighlighted();
    UIControl::setHighlighted(highlighted);
    if (changed && label_) refresh();
}

void BarButtonItemView::willMoveToWindow(const std::shared_ptr<UIWindow>& newWindow) {
    UIControl::willMoveToWindow(newWindow);
    // The item's own values stay when the appearance proxies are applied to this view.
    for (const std::string& property : item_->explicitAppearanceProperties()) noteExplicitValue(property);
}

void BarButtonItemView::tintColorDidChange() {
    UIControl::tintColorDidChange();
    if (label_) refresh();
}

std::optional<std::string> BarButtonItemView::largeContentTitle() const {
    if (std::optional<std::string> title = UIControl::largeContentTitle()) return title;
    return shownTitle();
}

std::shared_ptr<const UIImage> BarButtonItemView::largeContentImage() const {
    if (std::shared_ptr<const UIImage> image = UIControl::largeContentImage()) return image;
    return item_->image();
}

void BarButtonItemView::tapped() {
    auto bar = bar_.lock();
    if (backButton_) {
        if (bar) bar->backButtonTapped();
        return;
    }
    // The tap may run code that destroys this view; the local references to item and bar stay
    // valid for the menu step after it.
    const std::shared_ptr<UIBarButtonItem> item = item_;
    if (item->performTap(this) && bar) bar->barButtonItemOpenedMenu(item->menu());
}

} // namespace UIKit::detail

/*
 * Shows one tab as an image over a title and reports taps to its tab bar. The central step is
 * refresh, which reads content from the item, and selection and colours from the bar, then asks
 * for layout. It runs at the end of setUp and when the item reports a change; nothing here watches
 * the bar, so a new selection or colour there needs its own refresh call. The bar is held weakly,
 * and without it the button shows as unselected.
 */
#include "Platform/UIKit/Bars/Detail/TabBarButton.hpp"

#include "Platform/UIKit/Bars/UITabBar.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UILargeContentViewerInteraction.hpp"

#include <algorithm>

namespace UIKit::detail {

using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;

TabBarButton::TabBarButton(std::shared_ptr<UITabBarItem> item, std::weak_ptr<UITabBar> bar)
    : item_(std::move(item)), bar_(std::move(bar)) {}

TabBarButton::~TabBarButton() = default;

void TabBarButton::setUp() {
    UIControl::setUp();
    imageView_ = make<UIImageView>();
    label_ = make<UILabel>();
    label_->setFont(UIFont::systemFont(10, UIFont::Weight::medium()));
    addSubview(imageView_);
    addSubview(label_);
    // Tab titles do not grow with the text size; at accessibility sizes a long press shows them.
    setShowsLargeContentViewer(true);
    setScalesLargeContentImage(true);
    addInteraction(std::make_shared<UILargeContentViewerInteraction>());
    const auto self = std::static_pointer_cast<TabBarButton>(shared_from_this());
    addTarget(self, Selector("tabBarButtonTapped:"), &TabBarButton::tapped, UIControlEvent::touchUpInside());
    // Weak, as the item keeps this observer while the button keeps the item.
    std::weak_ptr<TabBarButton> weakSelf = self;
    item_->setChangeObserver([weakSelf] {
        if (auto button = weakSelf.lock()) button->refresh();
    });
    refresh();
}

UIBarItem* TabBarButton::shownBarItem() const { return item_.get(); }

void TabBarButton::refresh() {
    auto bar = bar_.lock();
    // The tap does not set the selection; it is derived here by comparing item pointers, so a
    // second item with equal content does not count.
    const bool selected = bar && bar->selectedItem() == item_;
    UIControl::setSelected(selected);
    UIControl::setEnabled(item_->isEnabled());
    // A selected item without a selected image falls back to its normal one.
    imageView_->setImage(selected && item_->selectedImage() ? item_->selectedImage() : item_->image());
    UIColorRef color = selected ? tintColor() : (bar ? bar->unselectedItemTintColor() : nullptr);
    const UIControlState state = selected ? UIControlState::selected() : UIControlState::normal();
    if (auto attributes = item_->effectiveTitleTextAttributes(state)) {
        if (const auto* value = attributes->find(NSAttributedStringKey::foregroundColor()); value && value->color()) {
            color = *value->color();
        }
        if (const auto* value = attributes->find(NSAttributedStringKey::font()); value && value->font()) {
            label_->setFont(*value->font());
        }
    }
    if (color) label_->setTextColor(color);
    label_->setText(item_->title());
    UIView::setAccessibilityLabel(item_->accessibilityLabel() ? item_->accessibilityLabel() : item_->title());
    UIView::setAccessibilityValue(item_->badgeValue());
    setNeedsLayout();
}

void TabBarButton::layoutSubviews() {
    UIControl::layoutSubviews();
    const auto area = bounds();
    const CGSize image = imageView_->image() ? imageView_->image()->size() : CGSize{0, 0};
    const CGSize label = label_->intrinsicContentSize();
    // Image and title are centred as one block: a height of 50 with an image of 25 and a title of
    // 15 leaves 10, so the image starts at 5 and the title at 30. Content that is too tall starts
    // at the top edge and runs over the bottom.
    const CGFloat top = area.origin.y + std::max<CGFloat>(0, (area.size.height - image.height - label.height) / 2);
    imageView_->setFrame({{area.origin.x + (area.size.width - image.width) / 2, top}, image});
    const CGFloat labelWidth = std::min(label.width, area.size.width);
    label_->setFrame({{area.origin.x + (area.size.width - labelWidth) / 2, top + image.height}, {labelWidth, label.height}});
}

void TabBarButton::willMoveToWindow(const std::shared_ptr<UIWindow>& newWindow) {
    UIControl::willMoveToWindow(newWindow);
    // Marks the values set on the item as explicit, so appearance proxies applied to the button do
    // not replace them.
    for (const std::string& property : item_->explicitAppearanceProperties()) noteExplicitValue(property);
}

std::optional<std::string> TabBarButton::largeContentTitle() const {
    if (std::optional<std::string> title = UIControl::largeContentTitle()) return title;
    return item_->title();
}

std::shared_ptr<const UIImage> TabBarButton::largeContentImage() const {
    if (std::shared_ptr<const UIImage> image = UIControl::largeContentImage()) return image;
    // Taken from the image view, so a selected tab enlarges its selected image when it has one.
    return imageView_->image();
}

void TabBarButton::tapped() {
    if (auto bar = bar_.lock()) bar->itemTapped(item_);
}

} // namespace UIKit::detail

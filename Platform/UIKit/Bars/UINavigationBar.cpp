/*
 * Shows the top item of a stack of navigation items, with a back button described by the item
 * below it. Changes to the stack or its content mark the content dirty and ask for layout;
 * layoutSubviews then lets rebuildContent choose the views and placeContent give them frames. The
 * two passes share slots_, which pairs what is shown with its measured size and frame. A change in
 * a bar button item asks for placement alone. Pushing items and making their views use
 * shared_from_this, so the bar must already be owned by a shared_ptr.
 */
#include "Platform/UIKit/Bars/UINavigationBar.hpp"

#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/UIKit/Bars/Detail/BarButtonItemView.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Bars/UINavigationBarDelegate.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <algorithm>

namespace UIKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using Kind = UINavigationBarSlot::Kind;

namespace detail {
namespace {

const Foundation::OSLog& barsLog() {
    static const Foundation::OSLog log("UIKit", "NavigationBar");
    return log;
}

void applyTextAttributes(UILabel& label, const std::optional<NSAttributedStringAttributes>& attributes,
                         UIFontRef defaultFont) {
    // The font is set on every call, so a label reused after its font attribute was removed
    // returns to the default one.
    UIFontRef font = std::move(defaultFont);
    UIColorRef color;
    if (attributes) {
        if (const auto* value = attributes->find(NSAttributedStringKey::font()); value && value->font()) font = *value->font();
        if (const auto* value = attributes->find(NSAttributedStringKey::foregroundColor()); value && value->color()) {
            color = *value->color();
        }
    }
    label.setFont(font);
    if (color) label.setTextColor(std::move(color));
}

// The size a view asks for in the bar: its frame's when it has one, else what it fits.
CGSize fittingSize(const UIView& view, CGSize available) {
    const CGSize frame = view.frame().size;
    // Both sides must be positive: a frame of 120 by 0 is passed over and the view is measured
    // instead. A frame the bar gave earlier counts as well, so a custom view placed at a positive
    // size keeps it in later passes.
    if (frame.width > 0 && frame.height > 0) return frame;
    CGSize size = view.intrinsicContentSize();
    if (size.width <= 0 || size.height <= 0) {
        const CGSize fits = view.sizeThatFits(available);
        // Each axis is filled in on its own: an intrinsic size with no width and a height of 20,
        // with a fit of 80 by 30, gives 80 by 20.
        if (size.width <= 0) size.width = fits.width;
        if (size.height <= 0) size.height = fits.height;
    }
    return {std::max<CGFloat>(0, size.width), std::max<CGFloat>(0, size.height)};
}

// A title view with an intrinsic size or constraints is measured in each axis it sizes itself in:
// as narrow as it can be, as tall as the row where nothing decides its height. In the other axes
// it keeps the size its owner gave it.
CGSize titleViewSize(UIView& view, CGSize given) {
    const CGSize intrinsic = view.intrinsicContentSize();
    // Constraints held by the view make both axes measured, even where it has no intrinsic size.
    const bool constrained = !view.constraints().empty();
    const bool fitsWidth = constrained || intrinsic.width != UIView::noIntrinsicMetric;
    const bool fitsHeight = constrained || intrinsic.height != UIView::noIntrinsicMetric;
    if (!fitsWidth && !fitsHeight) return given;
    // The target width of 0 asks for the narrowest layout. A view with an intrinsic width but no
    // intrinsic height and no constraints takes the fitted width and keeps the given height.
    const CGSize fitted = view.systemLayoutSizeFitting({0, UINavigationBar::rowHeight});
    return {fitsWidth ? fitted.width : given.width, fitsHeight ? fitted.height : given.height};
}

} // namespace
} // namespace detail

UINavigationBar::UINavigationBar() = default;
UINavigationBar::UINavigationBar(const CGRect& frame) : UIView(frame) {}
UINavigationBar::~UINavigationBar() = default;

void UINavigationBar::setUp() {
    UIView::setUp();
    // The layout code uses contentView_ without a null check, so it has to exist before the first
    // layout pass.
    contentView_ = make<UIView>();
    addSubview(contentView_);
}

void UINavigationBar::refuse(const std::string& message) const {
    // Logs and returns; the callers then leave without adding or removing the item. The public
    // marker keeps the message readable in the log.
    Foundation::os_log("%{public}@", detail::barsLog(), Foundation::OSLogType::error, message);
}

// MARK: Appearance

void UINavigationBar::setBarTintColor(UIColorRef color) { barTintColor_ = std::move(color); }

void UINavigationBar::setBackgroundImage(UIImageRef image, UIBarPosition position, UIBarMetrics metrics) {
    auto at = std::find_if(backgroundImages_.begin(), backgroundImages_.end(), [&](const BackgroundImage& entry) {
        return entry.position == position && entry.metrics == metrics;
    });
    // Removing the old entry before adding the new one keeps at most one image for a pair of
    // position and metrics. A null image just removes it.
    if (at != backgroundImages_.end()) backgroundImages_.erase(at);
    if (image) backgroundImages_.push_back({position, metrics, std::move(image)});
}

UIImageRef UINavigationBar::backgroundImage(UIBarPosition position, UIBarMetrics metrics) const {
    UIImageRef forAny;
    for (const BackgroundImage& entry : backgroundImages_) {
        if (entry.metrics != metrics) continue;
        // An exact position wins wherever it stands in the list, while an image for `any` is
        // remembered as the fallback. With images for `any` and `top`, asking for `bottom` gives
        // the first and asking for `top` the second. Metrics have no such fallback.
        if (entry.position == position) return entry.image;
        if (entry.position == UIBarPosition::any) forAny = entry.image;
    }
    return forAny;
}

void UINavigationBar::setShadowImage(UIImageRef image) { shadowImage_ = std::move(image); }

void UINavigationBar::setTitleTextAttributes(std::optional<NSAttributedStringAttributes> attributes) {
    titleTextAttributes_ = std::move(attributes);
    // The attributes reach the label in rebuildContent, so a new layout alone would not show them.
    contentDidChange();
}

void UINavigationBar::setPrefersLargeTitles(bool prefers) {
    if (prefersLargeTitles_ == prefers) return;
    prefersLargeTitles_ = prefers;
    contentDidChange();
}

void UINavigationBar::setLargeTitleTextAttributes(std::optional<NSAttributedStringAttributes> attributes) {
    largeTitleTextAttributes_ = std::move(attributes);
    contentDidChange();
}

void UINavigationBar::setBackIndicatorImage(UIImageRef image) {
    backIndicatorImage_ = std::move(image);
    contentDidChange();
}

void UINavigationBar::setBackIndicatorTransitionMaskImage(UIImageRef image) {
    backIndicatorTransitionMaskImage_ = std::move(image);
}

// MARK: Items

std::shared_ptr<UINavigationItem> UINavigationBar::topItem() const { return items_.empty() ? nullptr : items_.back(); }

std::shared_ptr<UINavigationItem> UINavigationBar::backItem() const {
    // The size check comes first because size() - 2 is unsigned and would wrap around with fewer
    // than two items.
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

// The raw pointer does not keep the delegate alive. Code that calls the delegate more than once
// should hold the locked shared_ptr, as backButtonTapped does.
UINavigationBarDelegate* UINavigationBar::delegate() const { return delegate_.lock().get(); }

// Checks whether an item may join and, if so, points it at this bar; the caller must then put it
// in items_. A refusal is logged and leaves both the item and the stack as they were.
bool UINavigationBar::adoptItem(const std::shared_ptr<UINavigationItem>& item) {
    if (!item) {
        refuse("UINavigationBar: a null item is not pushed");
        return false;
    }
    if (std::find(items_.begin(), items_.end(), item) != items_.end()) {
        refuse("UINavigationBar: an item already on the bar is not pushed again");
        return false;
    }
    if (auto other = item->navigationBar(); other && other.get() != this) {
        refuse("UINavigationBar: an item shown by another bar is not pushed");
        return false;
    }
    item->setNavigationBar(std::static_pointer_cast<UINavigationBar>(shared_from_this()));
    return true;
}

void UINavigationBar::pushItem(std::shared_ptr<UINavigationItem> item, bool) {
    if (!adoptItem(item)) return;
    items_.push_back(std::move(item));
    contentDidChange();
}

std::shared_ptr<UINavigationItem> UINavigationBar::popItem(bool) {
    if (items_.empty()) {
        refuse("UINavigationBar: popItem on a bar without items");
        return nullptr;
    }
    // Moving the pointer out keeps the item alive after it leaves the stack. Its link to the bar
    // is cleared so that another bar can adopt it. Popping the last item is allowed and leaves the
    // bar empty.
    std::shared_ptr<UINavigationItem> popped = std::move(items_.back());
    items_.pop_back();
    popped->setNavigationBar({});
    contentDidChange();
    return popped;
}

void UINavigationBar::setItems(std::vector<std::shared_ptr<UINavigationItem>> items, bool) {
    std::vector<std::shared_ptr<UINavigationItem>> old = std::move(items_);
    items_.clear();
    // The old items are let go before the new ones are adopted, so an item in both lists passes
    // the checks again: going from A, B to A, C releases A and B, then adopts A and C.
    for (const auto& item : old) item->setNavigationBar({});
    for (auto& item : items) {
        // A refused item is skipped and the rest still go in. A list holding A twice keeps the
        // first and logs the second, since the first is already in items_.
        if (adoptItem(item)) items_.push_back(std::move(item));
    }
    contentDidChange();
}

void UINavigationBar::backButtonTapped() {
    // This copy keeps the popped item alive for navigationBarDidPop, which runs after the stack
    // has let it go.
    const std::shared_ptr<UINavigationItem> top = topItem();
    if (!top || !backItem()) return;
    // Locked once, so the object that was asked is the one told afterwards, and it cannot go away
    // between the two calls.
    const std::shared_ptr<UINavigationBarDelegate> delegate = delegate_.lock();
    if (delegate && !delegate->navigationBarShouldPop(*this, *top)) return;
    popItem(true);
    if (delegate) delegate->navigationBarDidPop(*this, *top);
}

void UINavigationBar::navigationItemDidChange(const UINavigationItem& item) {
    // Only the top item and the one whose back button it shows are on screen.
    const auto top = topItem();
    const auto back = backItem();
    // Compared by identity. Texts of items further down are read when a pop brings them up,
    // because popping marks the content dirty.
    if (&item != top.get() && &item != back.get()) return;
    contentDidChange();
}

void UINavigationBar::barButtonItemDidChange() {
    // The slots and views stay as they are; placeContent measures the item views again, so a
    // button whose width changed moves its neighbours.
    setNeedsLayout();
}

void UINavigationBar::contentDidChange() {
    // The rebuild waits for the next layout pass, so several changes in a row cost one rebuild.
    // The intrinsic size goes stale as well, since a prompt or a large title changes barHeight.
    contentDirty_ = true;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

// MARK: What it shows

bool UINavigationBar::showsLargeTitleAt(size_t index) const {
    // Automatic follows the item below; the root's shows one.
    for (size_t at = index + 1; at > 0; --at) {
        // `at` is one past the item looked at, so the unsigned counter can stop at 0. With modes
        // never, automatic, automatic from the root up, the top item passes over two automatics
        // and ends at never: no large title.
        switch (items_[at - 1]->largeTitleDisplayMode()) {
        case UINavigationItem::LargeTitleDisplayMode::always:
            return true;
        case UINavigationItem::LargeTitleDisplayMode::never:
            return false;
        case UINavigationItem::LargeTitleDisplayMode::automatic:
            break;
        }
    }
    return true;
}

bool UINavigationBar::showsLargeTitle() const {
    // The empty check must come before size() - 1, which would wrap around on an empty stack.
    return prefersLargeTitles_ && !items_.empty() && showsLargeTitleAt(items_.size() - 1);
}

CGFloat UINavigationBar::barHeight() const {
    // These heights are the bands placeContent lays out from the top down: prompt, row, large
    // title. Change both together, or content will not fit the bar.
    CGFloat height = rowHeight;
    const auto top = topItem();
    if (top && top->prompt()) height += promptHeight;
    if (showsLargeTitle()) height += largeTitleHeight;
    return height;
}

CGSize UINavigationBar::sizeThatFits(CGSize size) const { return {size.width, barHeight()}; }

CGSize UINavigationBar::intrinsicContentSize() const { return {noIntrinsicMetric, barHeight()}; }

std::vector<UINavigationBarSlot> UINavigationBar::contentSlots() const {
    std::vector<UINavigationBarSlot> slots;
    slots.reserve(slots_.size());
    // Copies the result of the last layout; a change made since then does not show here until the
    // next pass.
    for (const PlacedSlot& placed : slots_) slots.push_back(placed.slot);
    return slots;
}

std::shared_ptr<detail::BarButtonItemView> UINavigationBar::viewFor(const std::shared_ptr<UIBarButtonItem>& item,
                                                                    bool backButton) {
    // Looks among the views of the previous rebuild, so an item that stays keeps its view. The
    // back button flag is part of the match because the role is fixed when the view is made.
    for (const auto& view : itemViews_) {
        if (view->item() == item && view->isBackButton() == backButton) return view;
    }
    return make<detail::BarButtonItemView>(item, std::static_pointer_cast<UINavigationBar>(shared_from_this()),
                                           backButton);
}

void UINavigationBar::rebuildContent() {
    // Cleared before the work starts, so a change reported during the rebuild marks the content
    // dirty again instead of being lost.
    contentDirty_ = false;
    std::vector<std::shared_ptr<detail::BarButtonItemView>> views;
    std::vector<PlacedSlot> slots;
    const auto top = topItem();
    const auto back = backItem();
    const auto addSlot = [&](Kind kind, std::shared_ptr<UIBarButtonItem> item, std::shared_ptr<UIView> view,
                             std::optional<std::string> text) {
        // The frame and size stay zero until placeContent fills them in.
        slots.push_back({{kind, std::move(item), std::move(view), CGRect{}, std::move(text)}, CGSize{}});
    };
    const auto addItem = [&](Kind kind, const std::shared_ptr<UIBarButtonItem>& item) {
        // A custom view goes into the bar directly, without a BarButtonItemView around it, and so
        // is not kept in itemViews_.
        if (item->customView()) {
            addSlot(kind, item, item->customView(), item->title());
            return;
        }
        auto view = viewFor(item, false);
        views.push_back(view);
        addSlot(kind, item, view, view->shownTitle());
    };

    if (top && top->prompt()) {
        if (!promptLabel_) promptLabel_ = make<UILabel>();
        promptLabel_->setFont(UIFont::systemFont(13));
        promptLabel_->setText(top->prompt());
        addSlot(Kind::prompt, nullptr, promptLabel_, top->prompt());
    }
    // Left items replace the back button, but an empty list counts as having none and leaves it in
    // place.
    const bool hasLeftItems = top && top->leftBarButtonItems() && !top->leftBarButtonItems()->empty();
    if (top && back && !top->hidesBackButton() && !hasLeftItems) {
        // The back button is the item below's: its own back item, else a title it gives.
        std::shared_ptr<UIBarButtonItem> backBarButtonItem = back->backBarButtonItem();
        std::optional<std::string> title;
        switch (back->backButtonDisplayMode()) {
        case UINavigationItem::BackButtonDisplayMode::default_:
            if (backBarButtonItem) {
                // An own back item decides the title even when it has none. Without one, the back
                // button title comes first, then the item's title, then "Back": a title of "Inbox"
                // alone gives "Inbox".
                title = backBarButtonItem->title();
            } else {
                title = back->backButtonTitle() ? back->backButtonTitle() : back->title();
                if (!title) title = "Back";
            }
            break;
        case UINavigationItem::BackButtonDisplayMode::generic:
            title = "Back";
            break;
        case UINavigationItem::BackButtonDisplayMode::minimal:
            break;
        }
        // The button's content is put together on an item of the bar's own, so the caller's back
        // item is not altered. Keeping that one item across rebuilds also lets viewFor find the
        // same view again.
        if (!syntheticBackItem_) syntheticBackItem_ = std::make_shared<UIBarButtonItem>();
        syntheticBackItem_->setTitle(title);
        syntheticBackItem_->setImage(backBarButtonItem ? backBarButtonItem->image() : nullptr);
        syntheticBackItem_->setAccessibilityIdentifier(backBarButtonItem ? backBarButtonItem->accessibilityIdentifier()
                                                                         : std::nullopt);
        auto view = viewFor(syntheticBackItem_, true);
        view->refresh();
        views.push_back(view);
        // The slot names the caller's back item, which may be null, and not the bar's own
        // stand-alone item.
        addSlot(Kind::backButton, backBarButtonItem, view, view->shownTitle());
    }
    if (hasLeftItems) {
        for (const auto& item : *top->leftBarButtonItems()) addItem(Kind::leftItem, item);
    }
    const bool large = showsLargeTitle();
    // A title view takes the place of the small title but not of the large one, so it can stand in
    // the row with a large title below it.
    if (top && top->titleView()) {
        addSlot(Kind::titleView, nullptr, top->titleView(), std::nullopt);
    } else if (top && !large) {
        if (!titleLabel_) titleLabel_ = make<UILabel>();
        detail::applyTextAttributes(*titleLabel_, titleTextAttributes_, UIFont::systemFont(17, UIFont::Weight::semibold()));
        titleLabel_->setText(top->title());
        addSlot(Kind::title, nullptr, titleLabel_, top->title());
    }
    if (top && top->rightBarButtonItems()) {
        for (const auto& item : *top->rightBarButtonItems()) addItem(Kind::rightItem, item);
    }
    if (top && large) {
        if (!largeTitleLabel_) largeTitleLabel_ = make<UILabel>();
        detail::applyTextAttributes(*largeTitleLabel_, largeTitleTextAttributes_,
                                    UIFont::systemFont(34, UIFont::Weight::bold()));
        largeTitleLabel_->setText(top->title());
        addSlot(Kind::largeTitle, nullptr, largeTitleLabel_, top->title());
    }

    // Views that left go; those that stay keep their place, new ones are added.
    const std::vector<std::shared_ptr<UIView>> current = contentView_->subviews();
    // This loop runs over a copy because removing a view changes the content view's own list.
    for (const auto& view : current) {
        const bool kept = std::any_of(slots.begin(), slots.end(), [&](const PlacedSlot& s) { return s.slot.view == view; });
        if (!kept) view->removeFromSuperview();
    }
    for (const PlacedSlot& placed : slots) {
        if (placed.slot.view->superview() != contentView_) contentView_->addSubview(placed.slot.view);
    }
    // Replaced last, since viewFor searches the old list while the new one is being built.
    itemViews_ = std::move(views);
    slots_ = std::move(slots);
}

// Two cursors close in from the sides as buttons are placed, and the title gets what is left
// between them. It runs after rebuildContent, whose slot order sets the button order.
void UINavigationBar::placeContent() {
    const CGFloat width = bounds().size.width;
    const auto top = topItem();
    const CGFloat rowTop = top && top->prompt() ? promptHeight : 0;
    const bool rightToLeft = effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    // x as if left to right; mirrored at the end.
    const auto place = [&](PlacedSlot& placed, CGFloat x, CGFloat y, CGSize size) {
        // In a bar 320 wide, a view 40 wide at x 16 is mirrored to 320 - 16 - 40 = 264.
        const CGFloat left = rightToLeft ? width - x - size.width : x;
        placed.slot.frame = {{left, y}, size};
        placed.slot.view->setFrame(placed.slot.frame);
    };
    const auto rowY = [&](CGFloat height) { return rowTop + (rowHeight - height) / 2; };
    const CGSize available{width, rowHeight};

    CGFloat leading = edgeMargin;
    CGFloat trailing = width - edgeMargin;
    PlacedSlot* title = nullptr;
    for (PlacedSlot& placed : slots_) {
        // Views the bar made are sized by their content every time; a custom view or title view
        // keeps the size it was given.
        const bool itemView = std::dynamic_pointer_cast<detail::BarButtonItemView>(placed.slot.view) != nullptr;
        const bool custom = placed.slot.item && placed.slot.item->customView();
        CGSize fits;
        if (placed.slot.kind == Kind::titleView) {
            fits = detail::titleViewSize(*placed.slot.view, givenTitleViewSize(placed.slot.view));
        } else {
            fits = custom ? detail::fittingSize(*placed.slot.view, available) : placed.slot.view->intrinsicContentSize();
        }
        // Buttons the bar made take the row's height, so that all of it is tappable.
        placed.size = {fits.width, itemView ? rowHeight : std::min(fits.height, rowHeight)};
        switch (placed.slot.kind) {
        case Kind::prompt:
            place(placed, 0, 0, {width, promptHeight});
            break;
        case Kind::backButton:
        case Kind::leftItem:
            place(placed, leading, rowY(placed.size.height), placed.size);
            // The spacing is added after the last button too, which keeps the title that far away
            // from it.
            leading += placed.size.width + itemSpacing;
            break;
        case Kind::rightItem:
            // The first right item sits at the trailing edge and later ones line up inwards from
            // it.
            place(placed, trailing - placed.size.width, rowY(placed.size.height), placed.size);
            trailing -= placed.size.width + itemSpacing;
            break;
        case Kind::title:
        case Kind::titleView:
            // Set aside because right items come later in slots_, so the free space is not known
            // yet. The pointer stays valid as slots_ is not resized here.
            title = &placed;
            break;
        case Kind::largeTitle:
            // The large title has a band of its own below the row, so the buttons do not narrow
            // it. The lower bound of 0 covers a bar narrower than its two margins.
            place(placed, edgeMargin, rowTop + rowHeight, {std::max<CGFloat>(0, width - 2 * edgeMargin), largeTitleHeight});
            break;
        }
    }
    if (title) {
        // Zero when the buttons meet or overlap, which shrinks the title to no width.
        const CGFloat space = std::max<CGFloat>(0, trailing - leading);
        const CGSize size{std::min(title->size.width, space), title->size.height};
        const CGFloat centred = (width - size.width) / 2;
        // The title is centred in the whole bar and shifted just as far as the buttons demand:
        // with width 320, leading 100, trailing 304 and a title 160 wide, the centred x of 80
        // becomes 100. The inner max keeps the upper bound from falling below the lower one, which
        // std::clamp requires.
        place(*title, std::clamp(centred, leading, std::max(leading, trailing - size.width)), rowY(size.height), size);
        if (title->slot.kind == Kind::titleView) {
            // Remembered so that the next pass can tell the bar's own frame from a size set by the
            // owner.
            titleViewSizing_.placed = size;
            // Measuring laid its content out for the measured size (and marked it for layout);
            // this is the one it shows at. One that was not measured keeps its layout.
            title->slot.view->layoutIfNeeded();
        }
    }
}

CGSize UINavigationBar::givenTitleViewSize(const std::shared_ptr<UIView>& view) {
    // A size the bar did not place it at is its owner's: the one it keeps (clamped) from then on.
    const CGSize size = view->frame().size;
    // A view given 300 wide and clamped to 200 still reports 300 next time, so it can grow back in
    // a wider bar. If its owner then sets 250, that differs from the placed 200 and becomes the
    // given size. A different title view starts afresh.
    if (titleViewSizing_.view.lock() != view || size != titleViewSizing_.placed) titleViewSizing_ = {view, size, size};
    return titleViewSizing_.given;
}

void UINavigationBar::layoutSubviews() {
    UIView::layoutSubviews();
    // Views added to the content see the bar's area, not a frame still to come.
    contentView_->setFrame(bounds());
    // Must come before placeContent, which works on the slots this produces.
    if (contentDirty_) rebuildContent();
    // Above whatever a subclass keeps behind the content.
    if (subviews().back() != contentView_) bringSubviewToFront(contentView_);
    // Runs on each pass, dirty or not, because the bar's width, the layout direction or a button's
    // size may have changed without a rebuild.
    placeContent();
}

} // namespace UIKit

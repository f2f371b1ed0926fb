#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Bars/UIBarMetrics.hpp"
#include "Platform/UIKit/Bars/UIBarPosition.hpp"
#include "Platform/UIKit/Bars/UINavigationBarSlot.hpp"
#include "Platform/UIKit/Text/NSAttributedStringAttributes.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace UIKit {

class UILabel;
class UIMenu;
class UINavigationBarDelegate;
class UINavigationItem;

namespace detail {
class BarButtonItemView;
}

// The bar over a navigation stack: a stack of navigation items, the top one shown with the back
// button of the one below it. Made with UIKit::make<T>(); subclassable (a navigation controller
// makes its bar from a class it is given). Main thread only.
//
// Layout, in a row of rowHeight points (below a prompt row when the top item has a prompt; above
// a large-title row when a large title shows): the back button and the left items from the
// leading edge inwards, the right items from the trailing edge inwards (the first right item
// outermost), each edgeMargin from the edge and itemSpacing apart; the title (or title view)
// centred on the bar when it fits between them, else in the space left. Right to left mirrors
// it. A title view with an intrinsic size or constraints is measured on every pass; one with
// neither keeps the size it was given, within the space. contentSlots() lists what is shown and
// where. The content is built again after any change of the items or the bar's own settings, at
// the next layout pass.
class UINavigationBar : public UIView {
public:
    static constexpr CoreGraphics::CGFloat rowHeight = 44;
    static constexpr CoreGraphics::CGFloat promptHeight = 30;
    static constexpr CoreGraphics::CGFloat largeTitleHeight = 52;
    static constexpr CoreGraphics::CGFloat edgeMargin = 16;
    static constexpr CoreGraphics::CGFloat itemSpacing = 8;
    // Width of the default back indicator (used when no backIndicatorImage is set).
    static constexpr CoreGraphics::CGFloat defaultBackIndicatorWidth = 13;
    static constexpr CoreGraphics::CGFloat backIndicatorSpacing = 6;

    UINavigationBar();
    explicit UINavigationBar(const CoreGraphics::CGRect& frame);
    ~UINavigationBar() override;

    // MARK: Appearance

    const UIColorRef& barTintColor() const { return barTintColor_; }
    void setBarTintColor(UIColorRef color);
    // backgroundImage(for:barMetrics:): an image for `any` position serves every position.
    void setBackgroundImage(UIImageRef image, UIBarPosition position, UIBarMetrics metrics);
    void setBackgroundImage(UIImageRef image, UIBarMetrics metrics) {
        setBackgroundImage(std::move(image), UIBarPosition::any, metrics);
    }
    UIImageRef backgroundImage(UIBarPosition position, UIBarMetrics metrics) const;
    UIImageRef backgroundImage(UIBarMetrics metrics) const { return backgroundImage(UIBarPosition::any, metrics); }
    const UIImageRef& shadowImage() const { return shadowImage_; }
    void setShadowImage(UIImageRef image);
    const std::optional<NSAttributedStringAttributes>& titleTextAttributes() const { return titleTextAttributes_; }
    void setTitleTextAttributes(std::optional<NSAttributedStringAttributes> attributes);
    bool prefersLargeTitles() const { return prefersLargeTitles_; }
    void setPrefersLargeTitles(bool prefers);
    const std::optional<NSAttributedStringAttributes>& largeTitleTextAttributes() const { return largeTitleTextAttributes_; }
    void setLargeTitleTextAttributes(std::optional<NSAttributedStringAttributes> attributes);
    const UIImageRef& backIndicatorImage() const { return backIndicatorImage_; }
    void setBackIndicatorImage(UIImageRef image);
    const UIImageRef& backIndicatorTransitionMaskImage() const { return backIndicatorTransitionMaskImage_; }
    void setBackIndicatorTransitionMaskImage(UIImageRef image);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    // MARK: Items

    const std::vector<std::shared_ptr<UINavigationItem>>& items() const { return items_; }
    std::shared_ptr<UINavigationItem> topItem() const;
    std::shared_ptr<UINavigationItem> backItem() const;
    // An item already on this bar or on another one is refused (logged); so is a null one.
    virtual void pushItem(std::shared_ptr<UINavigationItem> item, bool animated);
    // The popped item; null (and a logged refusal) when the bar has no item.
    virtual std::shared_ptr<UINavigationItem> popItem(bool animated);
    // Null items and repeats are dropped (logged), as are items shown by another bar.
    virtual void setItems(std::vector<std::shared_ptr<UINavigationItem>> items, bool animated);

    UINavigationBarDelegate* delegate() const;
    void setDelegate(const std::shared_ptr<UINavigationBarDelegate>& delegate) { delegate_ = delegate; }

    // MARK: What it shows

    // Whether a large title row shows: the bar prefers large titles and the top item's mode is
    // always, or automatic and the item below shows one (the root's automatic shows one).
    bool showsLargeTitle() const;
    // The bar's height for its top item.
    CoreGraphics::CGFloat barHeight() const;
    // After layout, in the order the kinds are listed (prompt, back button, left items, title or
    // title view, right items, large title).
    std::vector<UINavigationBarSlot> contentSlots() const;
    // The menu a tap on a bar button item without a primary action opened; null when none.
    const std::shared_ptr<UIMenu>& presentedMenu() const { return presentedMenu_; }
    void dismissMenu() { presentedMenu_.reset(); }

    // Called by a navigation item this bar shows after it changed, and by its bar button items.
    void navigationItemDidChange(const UINavigationItem& item);
    void barButtonItemDidChange();

    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;
    CoreGraphics::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    struct PlacedSlot {
        UINavigationBarSlot slot;
        CoreGraphics::CGSize size;
    };
    struct BackgroundImage {
        UIBarPosition position;
        UIBarMetrics metrics;
        UIImageRef image;
    };
    // The title view's size as its owner set it, and as the bar last placed it.
    struct TitleViewSizing {
        std::weak_ptr<UIView> view;
        CoreGraphics::CGSize given;
        CoreGraphics::CGSize placed;
    };

    bool adoptItem(const std::shared_ptr<UINavigationItem>& item);
    void contentDidChange();
    void rebuildContent();
    void placeContent();
    CoreGraphics::CGSize givenTitleViewSize(const std::shared_ptr<UIView>& view);
    std::shared_ptr<detail::BarButtonItemView> viewFor(const std::shared_ptr<UIBarButtonItem>& item, bool backButton);
    void backButtonTapped();
    void barButtonItemOpenedMenu(const std::shared_ptr<UIMenu>& menu) { presentedMenu_ = menu; }
    bool showsLargeTitleAt(size_t index) const;
    void refuse(const std::string& message) const;

    std::vector<std::shared_ptr<UINavigationItem>> items_;
    std::weak_ptr<UINavigationBarDelegate> delegate_;
    UIColorRef barTintColor_;
    std::vector<BackgroundImage> backgroundImages_;
    UIImageRef shadowImage_;
    std::optional<NSAttributedStringAttributes> titleTextAttributes_;
    std::optional<NSAttributedStringAttributes> largeTitleTextAttributes_;
    UIImageRef backIndicatorImage_;
    UIImageRef backIndicatorTransitionMaskImage_;
    bool prefersLargeTitles_ = false;
    bool translucent_ = true;
    bool contentDirty_ = true;

    // Holds what the bar shows, over the whole bar, above any view a subclass puts behind it.
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UILabel> largeTitleLabel_;
    std::shared_ptr<UILabel> promptLabel_;
    std::shared_ptr<UIBarButtonItem> syntheticBackItem_;
    std::vector<std::shared_ptr<detail::BarButtonItemView>> itemViews_;
    std::vector<PlacedSlot> slots_;
    TitleViewSizing titleViewSizing_;
    std::shared_ptr<UIMenu> presentedMenu_;

    friend class detail::BarButtonItemView;
};

} // namespace UIKit

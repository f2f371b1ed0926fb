#pragma once

#include "Platform/UIKit/Bars/Detail/BarItemView.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"

#include <functional>
#include <memory>

namespace UIKit {

class UIBarButtonItem;
class UIImageView;
class UILabel;
class UINavigationBar;

namespace detail {

// The button a navigation bar or a toolbar shows for a bar button item without a custom view, or
// a navigation bar for its back button (then with the back indicator before the title). A
// release inside sends the item's tap.
class BarButtonItemView : public UIControl, public BarItemView {
public:
    static constexpr CoreGraphics::CGFloat imageTitleSpacing = 4;

    BarButtonItemView(std::shared_ptr<UIBarButtonItem> item, std::weak_ptr<UINavigationBar> bar, bool backButton);
    // On a bar other than a navigation bar (a toolbar), which hears of the item's changes through
    // `itemDidChange`.
    BarButtonItemView(std::shared_ptr<UIBarButtonItem> item, std::function<void()> itemDidChange);
    ~BarButtonItemView() override;

    UIBarItem* shownBarItem() const override;
    const std::shared_ptr<UIBarButtonItem>& item() const { return item_; }
    bool isBackButton() const { return backButton_; }

    // Takes the item's title, image, attributes, enabled state and accessibility again.
    void refresh();
    // The title as shown; none when the item shows none.
    std::optional<std::string> shownTitle() const;

    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;
    CoreGraphics::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void willMoveToWindow(const std::shared_ptr<UIWindow>& newWindow) override;
    void tintColorDidChange() override;
    // The item's title and image unless the view was given its own.
    std::optional<std::string> largeContentTitle() const override;
    std::shared_ptr<const UIImage> largeContentImage() const override;

protected:
    void setUp() override;

private:
    void tapped();
    CoreGraphics::CGSize indicatorSize() const;

    // The item is held: the view exists only while its bar shows the item.
    std::shared_ptr<UIBarButtonItem> item_;
    std::weak_ptr<UINavigationBar> bar_;
    std::function<void()> itemDidChange_;
    std::shared_ptr<UILabel> label_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UIImageView> indicatorView_;
    bool backButton_;
};

} // namespace detail
} // namespace UIKit

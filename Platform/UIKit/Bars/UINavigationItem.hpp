#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace UIKit {

class UIBarButtonItem;
class UINavigationBar;
class UIView;

// What a navigation bar shows for a controller. Made by the controller on first use, with its
// title; a controller's title change is passed on to it. Every change is told to the bar showing
// the item, which lays out again. Main thread only.
//
// The back button of the item above this one is this item's: its backBarButtonItem, else
// backButtonTitle, else title, as backButtonDisplayMode says.
class UINavigationItem {
public:
    enum class BackButtonDisplayMode : std::uint8_t { default_, generic, minimal };
    enum class LargeTitleDisplayMode : std::uint8_t { automatic, always, never };

    UINavigationItem() = default;
    explicit UINavigationItem(std::optional<std::string> title) : title_(std::move(title)) {}
    virtual ~UINavigationItem() = default;
    UINavigationItem(const UINavigationItem&) = delete;
    UINavigationItem& operator=(const UINavigationItem&) = delete;

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    // Shown in place of the title when set.
    const std::shared_ptr<UIView>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<UIView> view);
    const std::optional<std::string>& prompt() const { return prompt_; }
    void setPrompt(std::optional<std::string> prompt);

    // The first of the left (right) items; setting one replaces them all.
    std::shared_ptr<UIBarButtonItem> leftBarButtonItem() const;
    void setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item);
    std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item);
    // Left items run from the leading edge inwards, right items from the trailing edge inwards.
    // Absent and empty are both "none".
    const std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>>& leftBarButtonItems() const { return leftItems_; }
    void setLeftBarButtonItems(std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>> items);
    const std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>>& rightBarButtonItems() const { return rightItems_; }
    void setRightBarButtonItems(std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>> items);

    const std::shared_ptr<UIBarButtonItem>& backBarButtonItem() const { return backBarButtonItem_; }
    void setBackBarButtonItem(std::shared_ptr<UIBarButtonItem> item);
    const std::optional<std::string>& backButtonTitle() const { return backButtonTitle_; }
    void setBackButtonTitle(std::optional<std::string> title);
    BackButtonDisplayMode backButtonDisplayMode() const { return backButtonDisplayMode_; }
    void setBackButtonDisplayMode(BackButtonDisplayMode mode);
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides, bool animated = false);
    LargeTitleDisplayMode largeTitleDisplayMode() const { return largeTitleDisplayMode_; }
    void setLargeTitleDisplayMode(LargeTitleDisplayMode mode);

    // The bar showing the item (set by the bar as it takes and drops the item).
    std::shared_ptr<UINavigationBar> navigationBar() const { return navigationBar_.lock(); }
    void setNavigationBar(std::weak_ptr<UINavigationBar> bar) { navigationBar_ = std::move(bar); }

private:
    void changed();

    std::optional<std::string> title_;
    std::shared_ptr<UIView> titleView_;
    std::optional<std::string> prompt_;
    std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>> leftItems_;
    std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>> rightItems_;
    std::shared_ptr<UIBarButtonItem> backBarButtonItem_;
    std::optional<std::string> backButtonTitle_;
    std::weak_ptr<UINavigationBar> navigationBar_;
    BackButtonDisplayMode backButtonDisplayMode_ = BackButtonDisplayMode::default_;
    LargeTitleDisplayMode largeTitleDisplayMode_ = LargeTitleDisplayMode::automatic;
    bool hidesBackButton_ = false;
};

} // namespace UIKit

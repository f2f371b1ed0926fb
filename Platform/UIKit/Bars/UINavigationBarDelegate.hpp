#pragma once

namespace UIKit {

class UINavigationBar;
class UINavigationItem;

// Asked when the back button is tapped: a navigation controller answers false and pops its
// controller, which pops the bar's item in turn.
class UINavigationBarDelegate {
public:
    virtual ~UINavigationBarDelegate() = default;

    virtual bool navigationBarShouldPop(UINavigationBar& bar, UINavigationItem& item) {
        (void)bar;
        (void)item;
        return true;
    }
    virtual void navigationBarDidPop(UINavigationBar& bar, UINavigationItem& item) {
        (void)bar;
        (void)item;
    }
};

} // namespace UIKit

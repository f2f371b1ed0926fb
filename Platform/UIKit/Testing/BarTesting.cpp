/*
 * Turns what a test sees of a bar or view into the point to tap or the menu action to run.
 */
#include "Platform/UIKit/Testing/BarTesting.hpp"

#include "Platform/UIKit/Bars/UIMenu.hpp"
#include "Platform/UIKit/Bars/UINavigationBar.hpp"

namespace UIKit::Testing {

CoreGraphics::CGPoint centerInWindow(const UIView& view) {
    const auto bounds = view.bounds();
    // The bounds origin counts: bounds at (0, 100) of 40 by 20 give (20, 110), not (20, 10).
    return view.convert(CoreGraphics::CGPoint{bounds.origin.x + bounds.size.width / 2,
                                              bounds.origin.y + bounds.size.height / 2},
                        static_cast<const UIView*>(nullptr));
}

bool chooseMenuAction(UINavigationBar& bar, const std::string& title) {
    const std::shared_ptr<UIMenu> menu = bar.presentedMenu();
    if (!menu) return false;
    const std::shared_ptr<UIAction> action = menu->offeredAction(title);
    if (!action) return false;
    // The action is looked up and held before the menu closes, so it outlives the menu whatever
    // closing releases.
    bar.dismissMenu();
    action->perform();
    return true;
}

} // namespace UIKit::Testing

#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"

#include <string>

namespace UIKit {

class UINavigationBar;
class UIView;

namespace Testing {

// The centre of a view in its window's coordinates: where a tap on it lands.
CoreGraphics::CGPoint centerInWindow(const UIView& view);

// Chooses the action titled so in the menu the bar shows (submenus searched too): the menu
// closes, then the action's handler runs. False, with the menu left open, when no menu is shown
// or no offered action (neither disabled nor hidden) has the title.
bool chooseMenuAction(UINavigationBar& bar, const std::string& title);

} // namespace Testing
} // namespace UIKit

#pragma once

#include "Platform/UIKit/View/UITouch.hpp"

#include <memory>

namespace UIKit {
class UIView;
}

namespace UIKit::detail {

// The direct subview of `list` that holds the view the first touch hit; none outside them.
std::shared_ptr<UIView> touchedSubview(const UIView& list, const UITouchSet& touches);

} // namespace UIKit::detail

#pragma once

#include "Platform/UIKit/View/UIInteraction.hpp"

namespace UIKit {

// Shows the enlarged preview of a view's large content title and image on a long press
// (headless: only its presence on a view is observable).
class UILargeContentViewerInteraction : public UIInteraction {
public:
    UILargeContentViewerInteraction() = default;
};

} // namespace UIKit

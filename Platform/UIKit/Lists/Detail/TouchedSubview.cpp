/*
 * Climbs from the first touch's view through its superviews until the parent is the list.
 */
#include "Platform/UIKit/Lists/Detail/TouchedSubview.hpp"

#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit::detail {

std::shared_ptr<UIView> touchedSubview(const UIView& list, const UITouchSet& touches) {
    if (touches.empty() || !touches.front()) return nullptr;
    // A touch on the list itself never meets that condition, so the climb runs out.
    for (auto view = touches.front()->view(); view; view = view->superview()) {
        if (view->superview().get() == &list) return view;
    }
    return nullptr;
}

} // namespace UIKit::detail

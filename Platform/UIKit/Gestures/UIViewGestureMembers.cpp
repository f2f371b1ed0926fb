#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <algorithm>

namespace UIKit {

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!recognizer) return;
    if (std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer) != gestureRecognizers_.end()) return;
    // A recognizer belongs to one view at a time.
    if (const auto old = recognizer->view()) old->removeGestureRecognizer(recognizer);
    gestureRecognizers_.push_back(recognizer);
    recognizer->setView(std::static_pointer_cast<UIView>(shared_from_this()));
}

void UIView::removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    const auto at = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer);
    if (at == gestureRecognizers_.end()) return;
    // Kept alive until detached: the vector may hold the last reference.
    const std::shared_ptr<UIGestureRecognizer> kept = *at;
    gestureRecognizers_.erase(at);
    kept->setView(nullptr);
}

bool UIView::gestureRecognizerShouldBegin(UIGestureRecognizer&) { return true; }

} // namespace UIKit

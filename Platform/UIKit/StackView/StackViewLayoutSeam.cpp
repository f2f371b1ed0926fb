// Hiding a view changes no constraint of its own; only a stack view's arrangement depends on it.
#include "Platform/UIKit/StackView/UIStackView.hpp"
#include "Platform/UIKit/View/ViewLayoutSeam.hpp"

#include <algorithm>

namespace UIKit::detail {

void layoutHiddenDidChange(UIView& view) {
    const auto superview = view.superview();
    auto* stack = dynamic_cast<UIStackView*>(superview.get());
    if (!stack) return;
    const auto& arranged = stack->arrangedSubviews();
    if (std::any_of(arranged.begin(), arranged.end(), [&](const auto& v) { return v.get() == &view; })) {
        stack->arrangedSubviewVisibilityDidChange();
    }
}

} // namespace UIKit::detail

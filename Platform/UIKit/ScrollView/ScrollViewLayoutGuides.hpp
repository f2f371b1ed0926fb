#pragma once

#include "Platform/UIKit/Layout/UILayoutGuide.hpp"

#include <memory>

namespace UIKit {
class UIScrollView;
}

namespace UIKit::detail {

// The scroll view's frame guide: the visible area, which moves with the content offset through
// the coordinates of the scroll view.
class ScrollViewFrameLayoutGuide : public UILayoutGuide {
public:
    static std::shared_ptr<UILayoutGuide> make(const std::shared_ptr<UIScrollView>& owner);
    std::optional<UIEdgeInsets> systemInsets() const override;
};

// The scroll view's content guide: its top-left corner is the content's origin and its size is
// left to the constraints, from which the scroll view takes its content size.
class ScrollViewContentLayoutGuide : public UILayoutGuide {
public:
    static std::shared_ptr<UILayoutGuide> make(const std::shared_ptr<UIScrollView>& owner);
};

} // namespace UIKit::detail

#pragma once

#include <memory>
#include <string>

namespace UIKit {
class UIView;
class UILayoutGuide;
} // namespace UIKit

namespace UIKit::detail {

struct LayoutItem;

// A weak reference to what an anchor or constraint is about: a view, or a layout guide.
struct LayoutItemReference {
    std::weak_ptr<UIView> view;
    std::weak_ptr<UILayoutGuide> guide;

    // The view itself, or the guide's owning view; none when the item is gone or a guide has no
    // owner.
    std::shared_ptr<UIView> owningView() const;
    // The item's variables, made on first use; none when the item is gone.
    LayoutItem* item() const;
    bool isGuide() const { return !guide.expired(); }
    // `UIView:0x…`, `UILayoutGuide:0x… 'id'`.
    std::string debugName() const;
};

} // namespace UIKit::detail

#pragma once

#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit {

class UIBarItem;

namespace detail {

// A view a bar made to show one of its items; bar item appearance proxies find their item
// through it.
class BarItemView {
public:
    virtual ~BarItemView() = default;
    virtual UIBarItem* shownBarItem() const = 0;
};

template <class T>
bool viewShowsBarItemOf(const UIView& view) {
    const auto* host = dynamic_cast<const BarItemView*>(&view);
    return host != nullptr && dynamic_cast<const T*>(host->shownBarItem()) != nullptr;
}

} // namespace detail
} // namespace UIKit

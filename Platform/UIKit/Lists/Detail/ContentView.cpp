/*
 * Builds a plain view and fits it to a host once by frame, then by autoresizing mask.
 */
#include "Platform/UIKit/Lists/Detail/ContentView.hpp"

#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit::detail {

std::shared_ptr<UIView> makeContentView() { return make<UIView>(); }

void installContentView(UIView& host, const std::shared_ptr<UIView>& contentView) {
    // The origin is zero because a subview's frame is in its host's coordinates.
    contentView->setFrame({{0, 0}, host.bounds().size});
    contentView->setAutoresizingMask(UIViewAutoresizing{UIViewAutoresizing::flexibleWidth(), UIViewAutoresizing::flexibleHeight()});
    host.addSubview(contentView);
}

} // namespace UIKit::detail

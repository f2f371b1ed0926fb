/*
 * Connects a layout guide to the shared LayoutEngine, which solves its frame and is told when its
 * insets change or it is destroyed. The anchors are made anew on each call and carry a reference
 * to the guide plus one attribute, so two calls give different anchor objects for the same edge. A
 * system guide takes another path: it attaches itself to a view and is recorded in that view's
 * systemGuides.
 */
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"

#include "Platform/UIKit/Layout/Detail/LayoutEngine.hpp"
#include "Platform/UIKit/Layout/Detail/LayoutItem.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutAccess.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutState.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"

#include <algorithm>

namespace UIKit {

using Attribute = NSLayoutConstraint::Attribute;

// The item points back to its guide with a raw pointer, which holds because the guide owns the
// item and cannot be copied.
UILayoutGuide::UILayoutGuide() : item_(std::make_unique<detail::LayoutItem>()) { item_->guide = this; }

UILayoutGuide::~UILayoutGuide() {
    // Runs while item_ still exists, as members are destroyed after this body. Weak references to
    // the guide have already expired, so the engine gets the object itself.
    detail::LayoutEngine::shared().guideWillBeDestroyed(*this);
}

CoreGraphics::CGRect UILayoutGuide::layoutFrame() const { return detail::LayoutEngine::shared().layoutFrame(*this); }

// The view half stays empty and the guide half is weak, so an anchor does not keep its guide
// alive.
detail::LayoutItemReference UILayoutGuide::reference() { return {{}, weak_from_this()}; }

std::shared_ptr<NSLayoutXAxisAnchor> UILayoutGuide::leadingAnchor() {
    return std::make_shared<NSLayoutXAxisAnchor>(reference(), Attribute::leading);
}
std::shared_ptr<NSLayoutXAxisAnchor> UILayoutGuide::trailingAnchor() {
    return std::make_shared<NSLayoutXAxisAnchor>(reference(), Attribute::trailing);
}
std::shared_ptr<NSLayoutXAxisAnchor> UILayoutGuide::leftAnchor() {
    return std::make_shared<NSLayoutXAxisAnchor>(reference(), Attribute::left);
}
std::shared_ptr<NSLayoutXAxisAnchor> UILayoutGuide::rightAnchor() {
    return std::make_shared<NSLayoutXAxisAnchor>(reference(), Attribute::right);
}
std::shared_ptr<NSLayoutXAxisAnchor> UILayoutGuide::centerXAnchor() {
    return std::make_shared<NSLayoutXAxisAnchor>(reference(), Attribute::centerX);
}
std::shared_ptr<NSLayoutYAxisAnchor> UILayoutGuide::topAnchor() {
    return std::make_shared<NSLayoutYAxisAnchor>(reference(), Attribute::top);
}
std::shared_ptr<NSLayoutYAxisAnchor> UILayoutGuide::bottomAnchor() {
    return std::make_shared<NSLayoutYAxisAnchor>(reference(), Attribute::bottom);
}
std::shared_ptr<NSLayoutYAxisAnchor> UILayoutGuide::centerYAnchor() {
    return std::make_shared<NSLayoutYAxisAnchor>(reference(), Attribute::centerY);
}
std::shared_ptr<NSLayoutDimension> UILayoutGuide::widthAnchor() {
    return std::make_shared<NSLayoutDimension>(reference(), Attribute::width);
}
std::shared_ptr<NSLayoutDimension> UILayoutGuide::heightAnchor() {
    return std::make_shared<NSLayoutDimension>(reference(), Attribute::height);
}

void UILayoutGuide::setNeedsInsetsUpdate() { detail::LayoutEngine::shared().guideInsetsDidChange(*this); }

void UILayoutGuide::attachToOwningView(const std::shared_ptr<UIView>& view) {
    // Attaching again to the same view stops here, which avoids a second entry in its list.
    if (!view || owningView_.lock() == view) return;
    owningView_ = view;
    auto& guides = detail::ViewLayoutAccess::state(*view).systemGuides;
    // The list holds weak references, so entries of destroyed guides are cleared out before the
    // new one is added.
    std::erase_if(guides, [](const auto& guide) { return guide.expired(); });
    // The guide must already be owned by a shared_ptr; inside a constructor weak_from_this() would
    // be empty.
    guides.push_back(weak_from_this());
}

} // namespace UIKit

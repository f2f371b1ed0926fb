/*
 * Resolves a weak view-or-guide reference into the view behind it, its layout variables or a text
 * for messages. Each lookup locks the guide first and falls back to the view, so a live guide
 * wins, and an expired reference yields null or "(gone)" instead of a dangling pointer.
 */
#include "Platform/UIKit/Layout/Detail/LayoutItemReference.hpp"

#include "Platform/Base/TypeName.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutAccess.hpp"
#include "Platform/UIKit/Layout/Detail/ViewLayoutState.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <cstdio>

namespace UIKit::detail {

namespace {

// Keeps what follows the last "::", so "UIKit::UIView" becomes "UIView"; a name without one comes
// back whole.
std::string shortName(std::string name) {
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string address(const void* pointer) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

} // namespace

std::shared_ptr<UIView> LayoutItemReference::owningView() const {
    if (auto g = guide.lock()) return g->owningView();
    return view.lock();
}

// The result is a raw pointer and the locks end on return, so it must not be kept beyond the life
// of the view or guide.
LayoutItem* LayoutItemReference::item() const {
    if (auto g = guide.lock()) return ViewLayoutAccess::guideItem(*g);
    if (auto v = view.lock()) return &ViewLayoutAccess::state(*v).item;
    return nullptr;
}

std::string LayoutItemReference::debugName() const {
    if (auto g = guide.lock()) {
        std::string name = shortName(Base::dynamicTypeName(*g)) + ":" + address(g.get());
        if (!g->identifier().empty()) name += " '" + g->identifier() + "'";
        if (auto owner = g->owningView()) name += " of " + shortName(Base::dynamicTypeName(*owner)) + ":" + address(owner.get());
        return name;
    }
    if (auto v = view.lock()) return shortName(Base::dynamicTypeName(*v)) + ":" + address(v.get());
    return "(gone)";
}

} // namespace UIKit::detail

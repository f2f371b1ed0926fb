#pragma once

#include "Platform/UIKit/Layout/Solver/Constraint.hpp"
#include "Platform/UIKit/Layout/Solver/Variable.hpp"

#include <array>
#include <optional>
#include <vector>

namespace UIKit {
class NSLayoutConstraint;
class UILayoutGuide;
class UIView;
} // namespace UIKit

namespace UIKit::detail {

// The four unknowns of a view or guide in the engine's space, where a view's left-top corner
// lies at its superview's corner plus its frame origin.
struct LayoutItem {
    Layout::Variable minX;
    Layout::Variable minY;
    Layout::Variable width;
    Layout::Variable height;

    UIView* view = nullptr;         // the item's view, or
    UILayoutGuide* guide = nullptr; // its guide

    // In the engine: its view is laid out by it (and so is every ancestor).
    bool involved = false;
    // The active constraints that name it.
    std::vector<NSLayoutConstraint*> constraints;

    // Required constraints the engine keeps for the item: x, y, width, height. For a view that
    // translates its autoresizing mask, its frame; for a root view, its origin; for a system
    // guide, its insets from the owning view.
    std::array<std::optional<Layout::Constraint>, 4> pins;
    const LayoutItem* pinnedTo = nullptr;
    bool pinsDirty = false;
};

} // namespace UIKit::detail

#pragma once

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"

#include <memory>
#include <vector>

namespace TesselAppBase {

// Four equalities holding `item`'s top, leading, trailing and bottom edges (in that order) to
// `target`'s; either may be a view or a layout guide. Not activated.
template <class Item, class Target>
std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> edgeConstraints(Item& item, Target& target) {
    return {
        item.topAnchor()->constraintEqualTo(target.topAnchor()),
        item.leadingAnchor()->constraintEqualTo(target.leadingAnchor()),
        item.trailingAnchor()->constraintEqualTo(target.trailingAnchor()),
        item.bottomAnchor()->constraintEqualTo(target.bottomAnchor()),
    };
}

} // namespace TesselAppBase

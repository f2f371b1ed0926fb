#pragma once

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

#include <memory>

namespace TesselAppBase {

// Sets the priority and hands back the very constraint, for use inside a list being activated;
// it does not activate it.
inline const std::shared_ptr<UIKit::NSLayoutConstraint>& setting(const std::shared_ptr<UIKit::NSLayoutConstraint>& constraint,
                                                                  UIKit::UILayoutPriority priority) {
    constraint->setPriority(priority);
    return constraint;
}

} // namespace TesselAppBase

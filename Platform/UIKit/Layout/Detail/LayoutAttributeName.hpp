#pragma once

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

#include <string_view>

namespace UIKit::detail {

// "leading", "width", ... as descriptions show them.
std::string_view layoutAttributeName(NSLayoutConstraint::Attribute attribute);

} // namespace UIKit::detail

#pragma once

#include "Platform/UIKit/Geometry/UIUserInterfaceLayoutDirection.hpp"

namespace UIKit::detail {

// The process-wide layout direction that views with an unspecified semantic attribute and new
// windows follow; left to right until set. The application layer takes it over.
UIUserInterfaceLayoutDirection applicationLayoutDirection();
void setApplicationLayoutDirection(UIUserInterfaceLayoutDirection direction);

} // namespace UIKit::detail

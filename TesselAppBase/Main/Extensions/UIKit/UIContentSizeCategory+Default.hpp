#pragma once

#include "Platform/UIKit/UIContentSizeCategory.hpp"

namespace TesselAppBase::UIContentSizeCategory {

// The standard text size, when the user has not changed it: large.
constexpr UIKit::UIContentSizeCategory default_() { return UIKit::UIContentSizeCategory::large; }

} // namespace TesselAppBase::UIContentSizeCategory

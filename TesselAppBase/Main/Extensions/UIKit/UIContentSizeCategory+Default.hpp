#pragma once

#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

namespace TesselAppBase::UIContentSizeCategory {

// The standard text size, when the user has not changed it: large.
constexpr UIKit::UIContentSizeCategory default_() { return UIKit::UIContentSizeCategory::large; }

// Traits of the standard text size alone, for text that keeps its size whatever the user chose.
inline UIKit::UITraitCollection defaultTraits() { return {.preferredContentSizeCategory = default_()}; }

} // namespace TesselAppBase::UIContentSizeCategory

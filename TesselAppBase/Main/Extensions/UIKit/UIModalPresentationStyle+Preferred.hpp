#pragma once

#include "Platform/UIKit/Controllers/UIModalPresentationStyle.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

namespace TesselAppBase::UIModalPresentationStyle {

// The style for sheets: a page sheet from system version 13, and before it on a regular width;
// custom (the presenter supplies its own transition) on any other width before 13.
UIKit::UIModalPresentationStyle preferredStyle(const UIKit::UITraitCollection& on);

} // namespace TesselAppBase::UIModalPresentationStyle

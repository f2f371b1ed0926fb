#pragma once

#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>

namespace LumoCore {

// UIImage(icon:compatibleWith:): the named-image lookup of the icon's asset in LumoCore's own
// bundle (never the host's) for the traits, returned as the lookup gives it; null when the
// catalogue has no such asset.
UIKit::UIImageRef makeUIImage(const LumoIcon& icon, const std::optional<UIKit::UITraitCollection>& traits);

} // namespace LumoCore

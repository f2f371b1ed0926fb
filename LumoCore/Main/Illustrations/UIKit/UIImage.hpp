#pragma once

#include "LumoCore/Main/Illustrations/LumoIllustration.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>

namespace LumoCore {

// UIImage(illustration:compatibleWith:): the named-image lookup of the illustration's asset in
// LumoCore's own bundle for the traits; null when the catalogue has no such asset.
UIKit::UIImageRef makeUIImage(const LumoIllustration& illustration,
                              const std::optional<UIKit::UITraitCollection>& traits);

} // namespace LumoCore

#pragma once

#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>
#include <string_view>

namespace LumoCore::detail {

// The named-image lookup in LumoCore's bundle. Null when the asset is missing, and also when the
// bundle itself is, rather than letting the lookup fall back to the host's main bundle.
UIKit::UIImageRef frameworkImage(std::string_view assetName, const std::optional<UIKit::UITraitCollection>& traits);

} // namespace LumoCore::detail

#pragma once

#include "Platform/UIKit/Animation/AnimationValue.hpp"

#include <string_view>

namespace UIKit {
class CALayer;
}

namespace UIKit::detail {

// Whether changes of the key animate: every animatable property of a layer and a gradient layer
// but the hidden flag, which the platform switches at once.
bool isAnimatableKey(std::string_view key);

// The layer's model value for an animatable key; std::monostate for other keys.
AnimationValue layerValue(const CALayer& layer, std::string_view key);

} // namespace UIKit::detail

#pragma once

#include <string_view>

namespace UIKit {
class CALayer;
}

namespace UIKit::detail {

// Called by every animatable layer setter just before it stores a value that differs from the
// current one; `key` is the property's animation key ("position", "bounds", "opacity", ...).
// The animation layer decides whether an animation is recorded.
void layerWillChange(CALayer& layer, std::string_view key);

} // namespace UIKit::detail

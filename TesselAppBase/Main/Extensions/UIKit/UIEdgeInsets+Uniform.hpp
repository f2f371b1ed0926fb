#pragma once

#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"

namespace TesselAppBase {

// UIEdgeInsets(_:): the same length on every side.
constexpr UIKit::UIEdgeInsets makeUIEdgeInsets(CoreGraphics::CGFloat length) { return {length, length, length, length}; }

} // namespace TesselAppBase

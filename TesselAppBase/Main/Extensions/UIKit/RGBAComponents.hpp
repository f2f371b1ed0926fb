#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

namespace TesselAppBase {

// A colour's red, green, blue and alpha components.
struct RGBAComponents {
    CoreGraphics::CGFloat red = 0;
    CoreGraphics::CGFloat green = 0;
    CoreGraphics::CGFloat blue = 0;
    CoreGraphics::CGFloat alpha = 0;

    friend bool operator==(const RGBAComponents&, const RGBAComponents&) = default;
};

} // namespace TesselAppBase

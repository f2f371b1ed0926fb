#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"

namespace TesselAppBase {

// Width and height multiplied by the factor. Found by unqualified lookup inside TesselAppBase;
// elsewhere bring it in with `using TesselAppBase::operator*;`.
constexpr CoreGraphics::CGSize operator*(const CoreGraphics::CGSize& size, CoreGraphics::CGFloat factor) {
    return {size.width * factor, size.height * factor};
}

} // namespace TesselAppBase

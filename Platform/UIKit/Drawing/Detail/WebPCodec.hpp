#pragma once

#include "Platform/UIKit/Drawing/CGImage.hpp"

#include <cstdint>
#include <span>

namespace UIKit::detail {

// WebP (lossy and lossless, still pictures) through libwebp.
struct WebPCodec {
    static bool hasSignature(std::span<const std::uint8_t> bytes);
    // Null for damaged data, an animation, or a picture over ImageLimits.
    static CGImageRef decode(std::span<const std::uint8_t> bytes);
};

} // namespace UIKit::detail

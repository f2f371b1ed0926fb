#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/UIKit/Drawing/CGImage.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace UIKit::detail {

// PNG through Cairo.
struct PNGCodec {
    static bool hasSignature(std::span<const std::uint8_t> bytes);
    // Null for damaged data or a picture over ImageLimits.
    static CGImageRef decode(std::span<const std::uint8_t> bytes);
    // Straight alpha (RGB only for an opaque image); absent for an image without pixels.
    static std::optional<Foundation::Data> encode(const CGImageRef& image);
};

} // namespace UIKit::detail

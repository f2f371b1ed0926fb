#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/UIKit/Drawing/CGImage.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace UIKit::detail {

// JPEG through libjpeg-turbo.
struct JPEGCodec {
    static bool hasSignature(std::span<const std::uint8_t> bytes);
    // An opaque image; grey, RGB, CMYK and YCCK pictures are read. Null for damaged data (a
    // truncated scan still gives the rows that arrived, as libjpeg does) or a picture over
    // ImageLimits.
    static CGImageRef decode(std::span<const std::uint8_t> bytes);
    // Baseline, 4:2:0, quality 0...1 mapped to 1...100. Absent for an image without pixels.
    static std::optional<Foundation::Data> encode(const CGImageRef& image, CoreGraphics::CGFloat quality);
};

} // namespace UIKit::detail

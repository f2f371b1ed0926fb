/*
 * Checks a pixel buffer against its stated dimensions once, when the image is made, and then reads
 * single pixels from it. Because make() has proved that the rows fit, word() needs to check only
 * the coordinates, and pixel() builds on word() to undo the premultiplication.
 */
#include "Platform/UIKit/Drawing/CGImage.hpp"

#include "Platform/Base/Assertions.hpp"

#include <cstring>
#include <limits>

namespace UIKit {

CGImage::CGImage(Key, std::size_t width, std::size_t height, std::size_t bytesPerRow, std::vector<std::uint8_t> bytes,
                 bool opaque)
    : width_(width), height_(height), bytesPerRow_(bytesPerRow), bytes_(std::move(bytes)), opaque_(opaque) {}

CGImageRef CGImage::make(std::size_t width, std::size_t height, std::size_t bytesPerRow,
                         std::vector<std::uint8_t> bytes, bool opaque) {
    // The width test comes first so that 4 * width cannot wrap round in the next one.
    if (width > std::numeric_limits<std::size_t>::max() / 4 || bytesPerRow < 4 * width || bytesPerRow % 4 != 0) {
        return nullptr;
    }
    // Makes sure the product below cannot overflow; a zero height skips the division.
    if (height != 0 && bytesPerRow > std::numeric_limits<std::size_t>::max() / height) return nullptr;
    if (bytes.size() < bytesPerRow * height) return nullptr;
    return std::make_shared<const CGImage>(Key(), width, height, bytesPerRow, std::move(bytes), opaque);
}

std::uint32_t CGImage::word(std::size_t x, std::size_t y) const {
    if (x >= width_ || y >= height_) {
        Base::preconditionFailure("CGImage pixel outside the image");
        return 0;
    }
    std::uint32_t value;
    // The byte buffer is copied rather than cast, which avoids alignment and aliasing trouble and
    // reads the word in native order.
    std::memcpy(&value, bytes_.data() + y * bytesPerRow_ + 4 * x, sizeof value);
    return value;
}

CGImage::Pixel CGImage::pixel(std::size_t x, std::size_t y) const {
    const std::uint32_t value = word(x, y);
    const unsigned alpha = value >> 24;
    auto straight = [alpha](unsigned component) -> std::uint8_t {
        if (alpha == 0) return 0;
        if (alpha == 255) return static_cast<std::uint8_t>(component);
        // Adding half of alpha rounds to nearest: component 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128.
        const unsigned result = (component * 255 + alpha / 2) / alpha;
        // A component larger than its alpha is not valid premultiplied data and would pass 255:
        // 200 at alpha 100 gives 510, which is capped.
        return static_cast<std::uint8_t>(result > 255 ? 255 : result);
    };
    return {straight((value >> 16) & 0xFF), straight((value >> 8) & 0xFF), straight(value & 0xFF),
            static_cast<std::uint8_t>(alpha)};
}

} // namespace UIKit

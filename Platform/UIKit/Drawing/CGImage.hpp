#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace UIKit {

class CGImage;
using CGImageRef = std::shared_ptr<const CGImage>;

// An immutable bitmap: 32-bit pixels, premultiplied alpha, in Cairo's ARGB32 layout (one native
// 32-bit word per pixel, alpha in the top byte), rows padded to Cairo's stride. An image that
// has no alpha channel (decoded from a JPEG, drawn in an opaque context) keeps every alpha at
// 255 and says so with isOpaque().
class CGImage {
public:
    // One pixel's straight (not premultiplied) components, 0...255.
    struct Pixel {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t alpha = 0;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };

    // Takes over pixel words of the layout above; `bytesPerRow` is at least 4 * width and
    // `bytes` holds height rows. Null when the sizes do not fit.
    static CGImageRef make(std::size_t width, std::size_t height, std::size_t bytesPerRow,
                           std::vector<std::uint8_t> bytes, bool opaque);

    std::size_t width() const { return width_; }
    std::size_t height() const { return height_; }
    std::size_t bytesPerRow() const { return bytesPerRow_; }
    bool isOpaque() const { return opaque_; }
    // The raw pixel words, row after row.
    std::span<const std::uint8_t> bytes() const { return bytes_; }

    // The pixel at column x, row y (from the top left), un-premultiplied; precondition: inside.
    Pixel pixel(std::size_t x, std::size_t y) const;
    // The raw premultiplied word of that pixel.
    std::uint32_t word(std::size_t x, std::size_t y) const;

    class Key {
        Key() = default;
        friend class CGImage;
    };
    CGImage(Key, std::size_t width, std::size_t height, std::size_t bytesPerRow, std::vector<std::uint8_t> bytes,
            bool opaque);
    CGImage(const CGImage&) = delete;
    CGImage& operator=(const CGImage&) = delete;

private:
    std::size_t width_;
    std::size_t height_;
    std::size_t bytesPerRow_;
    std::vector<std::uint8_t> bytes_;
    bool opaque_;
};

} // namespace UIKit

/*
 * Turns a still WebP picture into 32-bit pixels. decode reads the features first, refuses what it
 * cannot take before allocating, lets libwebp write straight into the pixel buffer, and then
 * premultiplies that buffer in place if the picture has alpha.
 */
#include "Platform/UIKit/Drawing/Detail/WebPCodec.hpp"

#include "Platform/UIKit/Drawing/Detail/ImageLimits.hpp"

#include <webp/decode.h>

#include <bit>
#include <cstring>

namespace UIKit::detail {

// Bytes 4 to 7 hold the RIFF size and are not compared.
bool WebPCodec::hasSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

CGImageRef WebPCodec::decode(std::span<const std::uint8_t> bytes) {
    if (!hasSignature(bytes)) return nullptr;
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) return nullptr;
    if (features.has_animation || features.width <= 0 || features.height <= 0 ||
        !ImageLimits::allows(static_cast<std::uint64_t>(features.width), static_cast<std::uint64_t>(features.height))) {
        return nullptr;
    }
    const auto width = static_cast<std::size_t>(features.width);
    const auto height = static_cast<std::size_t>(features.height);
    // At most 4 * 32767 = 131068 after the limit check, so the casts to int below lose nothing.
    const std::size_t rowBytes = 4 * width;
    std::vector<std::uint8_t> pixels(rowBytes * height);
    const bool little = std::endian::native == std::endian::little;
    // Cairo's ARGB32 word in memory order.
    uint8_t* decoded = little ? WebPDecodeBGRAInto(bytes.data(), bytes.size(), pixels.data(), pixels.size(),
                                                   static_cast<int>(rowBytes))
                              : WebPDecodeARGBInto(bytes.data(), bytes.size(), pixels.data(), pixels.size(),
                                                   static_cast<int>(rowBytes));
    if (!decoded) return nullptr;
    const bool opaque = !features.has_alpha;
    // libwebp delivers straight alpha, while Cairo's ARGB32 wants colours already multiplied by
    // it.
    if (!opaque) {
        for (std::size_t offset = 0; offset < pixels.size(); offset += 4) {
            std::uint32_t word;
            // Read as a native word, the pixel has alpha in its top byte on either byte order, so
            // the shifts below need no second version.
            std::memcpy(&word, pixels.data() + offset, 4);
            const std::uint32_t alpha = word >> 24;
            if (alpha == 255) continue;
            // Rounds the product: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha 255
            // would change nothing, hence the skip above.
            auto premultiplied = [alpha](std::uint32_t component) { return (component * alpha + 127) / 255; };
            word = (alpha << 24) | (premultiplied((word >> 16) & 0xFF) << 16) |
                   (premultiplied((word >> 8) & 0xFF) << 8) | premultiplied(word & 0xFF);
            std::memcpy(pixels.data() + offset, &word, 4);
        }
    }
    return CGImage::make(width, height, rowBytes, std::move(pixels), opaque);
}

} // namespace UIKit::detail

/*
 * Builds a bitmap in memory and encodes it as PNG or JPEG, so tests need no picture files.
 */
#pragma once

#include "Platform/UIKit/Drawing/CGImage.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <cstdint>
#include <string>
#include <vector>

// Encoded pictures of one colour, made with UIKit's own encoders.
inline UIKit::UIImageRef solidImage(std::size_t width, std::size_t height, std::uint32_t argb) {
    std::vector<std::uint8_t> bytes(width * height * 4);
    for (std::size_t i = 0; i < width * height; ++i) {
        // Lowest byte first: 0xff112233 is stored as 33 22 11 ff, which is blue, green, red,
        // alpha.
        for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<std::uint8_t>(argb >> (8 * b));
    }
    return UIKit::UIImage::make(UIKit::CGImage::make(width, height, width * 4, std::move(bytes), true));
}

inline std::string pngBody(std::size_t side, std::uint32_t argb = 0xffcc2200) {
    // The string copies the bytes while the encoded data they are viewed from still exists.
    return std::string(solidImage(side, side, argb)->pngData()->stringView());
}

inline std::string jpegBody(std::size_t side, std::uint32_t argb = 0xff0044cc) {
    return std::string(solidImage(side, side, argb)->jpegData(0.9)->stringView());
}

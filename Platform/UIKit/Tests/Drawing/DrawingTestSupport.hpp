/*
 * Gives the drawing tests named colours, images built from chosen pixels, a pixel comparison with
 * a tolerance, and guards that change shared UIKit state for one scope. Pixels are written with
 * straight components and premultiplied on the way into an image. Each guard acts in its
 * constructor and undoes it in its destructor, so the state is also put back when a failed ASSERT
 * leaves the test early.
 */
#pragma once

#include "Platform/UIKit/Drawing/CGImage.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace UIKit {
// It stands in the namespace of CGImage so that GoogleTest finds it by argument-dependent lookup
// when a comparison fails. The int casts print numbers instead of characters.
inline std::ostream& operator<<(std::ostream& out, const CGImage::Pixel& p) {
    return out << "rgba(" << int(p.red) << ", " << int(p.green) << ", " << int(p.blue) << ", " << int(p.alpha) << ")";
}
} // namespace UIKit

namespace UIKitTests {

using Pixel = UIKit::CGImage::Pixel;

inline constexpr Pixel red{255, 0, 0, 255};
inline constexpr Pixel green{0, 255, 0, 255};
inline constexpr Pixel blue{0, 0, 255, 255};
inline constexpr Pixel white{255, 255, 255, 255};
inline constexpr Pixel black{0, 0, 0, 255};
inline constexpr Pixel transparent{0, 0, 0, 0};

// An image from straight pixels, row by row.
inline UIKit::UIImageRef imageFromPixels(std::size_t width, std::size_t height, const std::vector<Pixel>& pixels,
                                         double scale = 1) {
    // Four bytes a pixel with no padding between rows, which is why the row stride passed below is
    // 4 * width. The caller must give at least width * height pixels, since the loop indexes them
    // unchecked.
    std::vector<std::uint8_t> bytes(width * height * 4);
    bool opaque = true;
    for (std::size_t i = 0; i < width * height; ++i) {
        const Pixel& p = pixels[i];
        // Multiplies by alpha and rounds to nearest: 100 at alpha 129 is 12900 / 255 = 50.6, and
        // (12900 + 127) / 255 gives 51. At alpha 255 the component is unchanged.
        auto pre = [&](unsigned c) { return (c * p.alpha + 127) / 255; };
        // Alpha goes into the top byte, then red, green and blue. The word is copied in the
        // machine's own byte order, so on a little-endian machine the bytes lie as blue, green,
        // red, alpha.
        const std::uint32_t word = (std::uint32_t{p.alpha} << 24) | (pre(p.red) << 16) | (pre(p.green) << 8) | pre(p.blue);
        std::memcpy(bytes.data() + 4 * i, &word, 4);
        // A single pixel with alpha below 255 makes the whole image count as not opaque.
        opaque = opaque && p.alpha == 255;
    }
    return UIKit::UIImage::make(UIKit::CGImage::make(width, height, 4 * width, std::move(bytes), opaque), scale);
}

// Width and height are pixels, not points: 4 x 4 at scale 2 is an image of 2 x 2 points.
inline UIKit::UIImageRef solidImage(std::size_t width, std::size_t height, Pixel pixel, double scale = 1) {
    return imageFromPixels(width, height, std::vector<Pixel>(width * height, pixel), scale);
}

// Every component within `tolerance` of the expected one.
inline ::testing::AssertionResult near(const Pixel& actual, const Pixel& expected, int tolerance) {
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.red, expected.red) && close(actual.green, expected.green) && close(actual.blue, expected.blue) &&
        close(actual.alpha, expected.alpha)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got rgba(" << int(actual.red) << ", " << int(actual.green) << ", "
                                         << int(actual.blue) << ", " << int(actual.alpha) << "), expected rgba("
                                         << int(expected.red) << ", " << int(expected.green) << ", "
                                         << int(expected.blue) << ", " << int(expected.alpha) << ") within "
                                         << tolerance;
}

// Sets the main screen's scale for one test.
class ScopedScreenScale {
public:
    // The old scale is read in the initialiser, before the body overwrites it, so nested guards
    // unwind to the right values.
    explicit ScopedScreenScale(double scale) : previous_(UIKit::UIScreen::main().scale()) {
        UIKit::UIScreen::main().setScale(scale);
    }
    ~ScopedScreenScale() { UIKit::UIScreen::main().setScale(previous_); }
    // A copy would set the scale back a second time from its own destructor.
    ScopedScreenScale(const ScopedScreenScale&) = delete;
    ScopedScreenScale& operator=(const ScopedScreenScale&) = delete;

private:
    double previous_;
};

// Sets this thread's current traits for one test.
class ScopedCurrentTraits {
public:
    explicit ScopedCurrentTraits(const UIKit::UITraitCollection& traits) { UIKit::UITraitCollection::setCurrent(traits); }
    // Unlike ScopedScreenScale, it saves no earlier value and just resets, so an inner guard does
    // not hand back the traits of an outer one.
    ~ScopedCurrentTraits() { UIKit::UITraitCollection::resetCurrent(); }
    ScopedCurrentTraits(const ScopedCurrentTraits&) = delete;
    ScopedCurrentTraits& operator=(const ScopedCurrentTraits&) = delete;
};

} // namespace UIKitTests

#pragma once

#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Drawing/CGImage.hpp"
#include "Platform/UIKit/Testing/Snapshot.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace LumoCore::Tests {

// Whether the icon of `iconView` shows in `colour` on screen: in the window's rendering at three
// pixels a point, every pixel of the icon's frame is a mix of the background (the pixel at
// `backgroundPoint`, window points) and the colour laid over it, the icon's fully covered pixels
// being the colour itself. A black icon beside a coloured label fails; so does a missing one.
inline ::testing::AssertionResult iconShows(UIKit::UIWindow& window, UIKit::UIImageView& iconView,
                                            const UIKit::UIColor& colour, CoreGraphics::CGPoint backgroundPoint) {
    constexpr double scale = 3;
    const UIKit::CGImageRef shot = UIKit::Testing::snapshot(window, scale)->cgImage();
    using Premultiplied = std::array<double, 4>;
    auto premultiplied = [&](double x, double y) {
        const UIKit::CGImage::Pixel p = shot->pixel(std::size_t(x), std::size_t(y));
        const double a = p.alpha / 255.0;
        return Premultiplied{p.red * a, p.green * a, p.blue * a, double(p.alpha)};
    };
    const Premultiplied back = premultiplied(backgroundPoint.x * scale, backgroundPoint.y * scale);
    CoreGraphics::CGFloat r = 0, g = 0, b = 0, a = 0;
    colour.resolvedColor(iconView.traitCollection())->getRed(r, g, b, a);
    // The colour over the background, premultiplied.
    const Premultiplied full{255 * r * a + back[0] * (1 - a), 255 * g * a + back[1] * (1 - a),
                             255 * b * a + back[2] * (1 - a), 255 * a + back[3] * (1 - a)};
    Premultiplied span;
    double length = 0;
    for (int i = 0; i < 4; ++i) {
        span[i] = full[i] - back[i];
        length += span[i] * span[i];
    }
    if (length < 20 * 20) return ::testing::AssertionFailure() << "the colour hardly differs from the background";

    const CoreGraphics::CGRect frame = iconView.convert(iconView.bounds(), static_cast<const UIKit::UIView*>(nullptr));
    if (!(frame.size.width > 0 && frame.size.height > 0)) return ::testing::AssertionFailure() << "no icon frame";
    double reached = 0;
    for (double y = std::ceil(frame.minY() * scale); y < std::floor(frame.maxY() * scale); ++y) {
        for (double x = std::ceil(frame.minX() * scale); x < std::floor(frame.maxX() * scale); ++x) {
            const Premultiplied p = premultiplied(x, y);
            double along = 0;
            for (int i = 0; i < 4; ++i) along += (p[i] - back[i]) * span[i];
            const double s = along / length;
            for (int i = 0; i < 4; ++i) {
                if (std::abs(p[i] - (back[i] + s * span[i])) > 4 || s < -0.03 || s > 1.03) {
                    const UIKit::CGImage::Pixel seen = shot->pixel(std::size_t(x), std::size_t(y));
                    return ::testing::AssertionFailure()
                           << "pixel (" << x / scale << ", " << y / scale << ") is rgba(" << int(seen.red) << ", "
                           << int(seen.green) << ", " << int(seen.blue) << ", " << int(seen.alpha)
                           << "), not a mix of the background and rgba(" << 255 * r << ", " << 255 * g << ", "
                           << 255 * b << ", " << 255 * a << ")";
                }
            }
            reached = std::max(reached, s);
        }
    }
    if (reached < 0.97) return ::testing::AssertionFailure() << "the icon never reaches its colour (" << reached << ")";
    return ::testing::AssertionSuccess();
}

} // namespace LumoCore::Tests

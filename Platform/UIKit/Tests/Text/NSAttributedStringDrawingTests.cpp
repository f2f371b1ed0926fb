/*
 * Draws attributed text into a bitmap and checks the pixels: where the ink lies, its colour, and
 * how lines sit against each other. The drawn helper makes the picture and inkOf reduces it to a
 * box and counts, so results are compared with measured sizes and font metrics, not with stored
 * images. Text goes to the current graphics context, so drawn has to begin one, draw, take the
 * image and end it, in that order. The last test needs no context to be open.
 */
#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Drawing/CGImage.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace UIKit {
namespace {

using Key = NSAttributedStringKey;

// The inked pixels' bounding box (in pixels at scale 1) and their colour.
struct Ink {
    // The box starts inside out, so the first inked pixel sets all four sides. Without ink, the
    // maxima stay at -1.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int pixels = 0;
    int reddish = 0;
};

Ink inkOf(const CGImage& image) {
    Ink ink;
    for (std::size_t y = 0; y < image.height(); ++y) {
        for (std::size_t x = 0; x < image.width(); ++x) {
            const CGImage::Pixel pixel = image.pixel(x, y);
            // Any alpha above zero counts as ink, so faint antialiased edges widen the box too.
            if (pixel.alpha == 0) continue;
            ++ink.pixels;
            if (pixel.red > 200 && pixel.green < 60 && pixel.blue < 60) ++ink.reddish;
            ink.minX = std::min(ink.minX, int(x));
            ink.maxX = std::max(ink.maxX, int(x));
            ink.minY = std::min(ink.minY, int(y));
            ink.maxY = std::max(ink.maxY, int(y));
        }
    }
    return ink;
}

CGImageRef drawn(const NSAttributedString& text, CoreGraphics::CGPoint at, CoreGraphics::CGSize canvas) {
    // Not opaque, so untouched pixels keep alpha 0, which inkOf relies on; scale 1 makes one point
    // one pixel.
    UIGraphicsBeginImageContextWithOptions(canvas, false, 1);
    text.draw(at);
    // Has to be taken before the context ends, as the call after it removes the current context.
    CGImageRef image = UIGraphicsGetCurrentContext()->makeImage();
    UIGraphicsEndImageContext();
    return image;
}

TEST(NSAttributedStringDrawingTests, drawsInsideItsLineInTheForegroundColour) {
    const auto font = UIFont::systemFont(30);
    NSAttributedString text("Hxg", {{Key::font(), font}, {Key::foregroundColor(), UIColor::make(1, 0, 0, 1)}});
    const CoreGraphics::CGSize size = text.size();
    CGImageRef image = drawn(text, {20, 10}, {200, 80});
    const Ink ink = inkOf(*image);

    ASSERT_GT(ink.pixels, 100);
    // All ink lies within the measured line at the drawing point (a pixel of antialiasing aside).
    EXPECT_GE(ink.minX, 20 - 1);
    EXPECT_LE(ink.maxX, 20 + std::ceil(size.width) + 1);
    EXPECT_GE(ink.minY, 10 - 1);
    EXPECT_LE(ink.maxY, 10 + std::ceil(size.height) + 1);
    // The H's top sits at about the cap height below the line's top, the g's tail below the
    // baseline (10 + ascender).
    const double baseline = 10 + font->ascender();
    EXPECT_LT(ink.minY, baseline - 15);
    EXPECT_GT(ink.maxY, baseline + 3);
    // Solid glyph stems are pure red.
    EXPECT_GT(ink.reddish, ink.pixels / 3);
}

TEST(NSAttributedStringDrawingTests, defaultsToBlackAndMovesWithThePoint) {
    NSAttributedString text("Hello", {{Key::font(), UIFont::systemFont(20)}});
    const Ink left = inkOf(*drawn(text, {0, 0}, {120, 40}));
    // Moving by whole pixels keeps the glyphs on the same pixel grid, so the antialiasing and the
    // pixel count stay equal.
    const Ink moved = inkOf(*drawn(text, {15, 5}, {120, 40}));
    EXPECT_EQ(moved.minX, left.minX + 15);
    EXPECT_EQ(moved.minY, left.minY + 5);
    EXPECT_EQ(moved.pixels, left.pixels);

    CGImageRef image = drawn(text, {0, 0}, {120, 40});
    // One fully covered black pixel is enough, and both loops stop at it; edge pixels are only
    // partly opaque and do not qualify.
    bool black = false;
    for (std::size_t y = 0; y < image->height() && !black; ++y)
        for (std::size_t x = 0; x < image->width() && !black; ++x) {
            const CGImage::Pixel pixel = image->pixel(x, y);
            black = pixel.alpha == 255 && pixel.red == 0 && pixel.green == 0 && pixel.blue == 0;
        }
    EXPECT_TRUE(black);
}

TEST(NSAttributedStringDrawingTests, centredLinesShareTheirMiddle) {
    NSParagraphStyle centred;
    centred.alignment = NSTextAlignment::center;
    const auto font = UIFont::systemFont(20);
    // The first line alone and without the style, to show that centring leaves the measured width
    // unchanged.
    NSAttributedString wide("WWWWWWWW", {{Key::font(), font}});
    NSAttributedString text("WWWWWWWW\nWW", {{Key::font(), font}, {Key::paragraphStyle(), centred}});
    CGImageRef image = drawn(text, {0, 0}, {300, 80});

    // The second line's ink is centred under the first line's.
    const double lineHeight = font->lineHeight();
    int firstMin = 1 << 30, firstMax = -1, secondMin = 1 << 30, secondMax = -1;
    for (std::size_t y = 0; y < image->height(); ++y)
        for (std::size_t x = 0; x < image->width(); ++x) {
            // Skips faint edge pixels, which would blur the extents compared below.
            if (image->pixel(x, y).alpha < 128) continue;
            // Rows above the first line height belong to the first line, the rest to the second;
            // the references pick whose extent grows.
            int& lo = y < lineHeight ? firstMin : secondMin;
            int& hi = y < lineHeight ? firstMax : secondMax;
            lo = std::min(lo, int(x));
            hi = std::max(hi, int(x));
        }
    ASSERT_GE(secondMax, 0);
    // Two W's centred under eight leave about three W's free on either side. Left-aligned lines
    // would start at nearly the same x.
    EXPECT_GT(secondMin, firstMin + 40);
    EXPECT_NEAR((firstMin + firstMax) / 2.0, (secondMin + secondMax) / 2.0, 2);
    EXPECT_NEAR(text.size().width, wide.size().width, 1e-9);
}

TEST(NSAttributedStringDrawingTests, withoutAContextNothingHappens) {
    ASSERT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    NSAttributedString("Hello").draw({0, 0});
}

} // namespace
} // namespace UIKit

/*
 * Checks that an image keeps its pixels, scale and options while it is built from a bitmap,
 * encoded, decoded, varied and drawn. The sources are small pixel grids, fixture bytes or the
 * output of render. Tests send them through pngData or jpegData and back through fromData, or draw
 * them inside a further render call, and then read single pixels from the resulting bitmap.
 * Comparisons are exact where nothing may blend or be lost, and use near with a tolerance where
 * rounding, compression or resampling moves the values.
 */
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/Tests/Drawing/Fixtures/EncodedImages.hpp"
#include "Platform/UIKit/Drawing/UIBezierPath.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace UIKitTests;
using Foundation::Data;
using UIKit::UIImage;

// The span takes its length from the fixture array, so callers pass the array alone.
Data dataOf(std::span<const std::uint8_t> bytes) { return Data(bytes.data(), bytes.size()); }

// Draws at scale 1 on a bitmap that is not opaque. Point coordinates therefore serve directly as
// pixel indices, and places that the actions leave alone stay transparent, which the drawing tests
// rely on.
UIKit::UIImageRef render(CoreGraphics::CGSize size, const std::function<void(UIKit::CGContext&)>& actions) {
    return UIKit::UIGraphicsImageRenderer(size, {1, false}).image([&](UIKit::UIGraphicsImageRendererContext& context) {
        actions(context.cgContext());
    });
}

TEST(UIImageTests, EmptyImageHasNoBitmapAndNoData) {
    const auto image = UIImage::make();
    EXPECT_EQ(image->cgImage(), nullptr);
    EXPECT_EQ(image->size(), (CoreGraphics::CGSize{0, 0}));
    EXPECT_EQ(image->scale(), 1);
    EXPECT_FALSE(image->pngData());
    EXPECT_FALSE(image->jpegData(1));
    // A null bitmap still yields an image object, and it behaves like the empty image.
    EXPECT_EQ(UIImage::make(nullptr, 3)->cgImage(), nullptr);
}

TEST(UIImageTests, SizeIsPixelsOverScale) {
    const auto bitmap = solidImage(30, 12, red)->cgImage();
    // 30 / 3 = 10 and 12 / 3 = 4 points. Scales of zero or below count as 1, so -2 leaves the size
    // at 30 x 12.
    EXPECT_EQ(UIImage::make(bitmap, 3)->size(), (CoreGraphics::CGSize{10, 4}));
    EXPECT_EQ(UIImage::make(bitmap, 0)->scale(), 1);
    EXPECT_EQ(UIImage::make(bitmap, -2)->size(), (CoreGraphics::CGSize{30, 12}));
}

TEST(UIImageTests, VariantsAreNewObjectsOverTheSameBitmap) {
    const auto image = solidImage(2, 2, red, 2);
    EXPECT_EQ(image->renderingMode(), UIImage::RenderingMode::automatic);
    // Asking for the mode the image already has gives the same image back; only a different mode
    // makes a new one.
    EXPECT_EQ(image->withRenderingMode(UIImage::RenderingMode::automatic), image);

    const auto templated = image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate);
    EXPECT_NE(templated, image);
    EXPECT_EQ(templated->renderingMode(), UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(templated->cgImage(), image->cgImage());
    EXPECT_EQ(templated->scale(), 2);

    // The variant starts from the templated image, so it must carry the template mode along. The
    // negative inset is raised to 0, while the fractional 0.5 is kept as it is.
    const auto resizable = templated->resizableImage({1, -2, 0.5, 0}, UIImage::ResizingMode::stretch);
    EXPECT_EQ(resizable->capInsets(), (UIKit::UIEdgeInsets{1, 0, 0.5, 0}));
    EXPECT_EQ(resizable->resizingMode(), UIImage::ResizingMode::stretch);
    EXPECT_EQ(resizable->renderingMode(), UIImage::RenderingMode::alwaysTemplate);
    // The original keeps its empty insets, since variants never write back to it. Leaving out the
    // resizing mode means tile.
    EXPECT_EQ(image->capInsets(), UIKit::UIEdgeInsets{});
    EXPECT_EQ(image->resizableImage({1, 1, 1, 1})->resizingMode(), UIImage::ResizingMode::tile);
}

TEST(UIImageTests, PNGRoundTripKeepsEveryPixelAndAlpha) {
    // Three columns by two rows, listed row by row: entry 4 is the pixel at x = 4 % 3 = 1, y = 4 /
    // 3 = 1. The mix covers opaque, translucent and fully transparent pixels.
    const std::vector<Pixel> pixels{red, {0, 255, 0, 128}, transparent, {10, 20, 30, 255}, {200, 100, 50, 64}, white};
    const auto image = imageFromPixels(3, 2, pixels, 2);
    const std::optional<Data> png = image->pngData();
    ASSERT_TRUE(png);
    // The scale has to be passed again when decoding: 3 x 2 pixels at scale 2 are 1.5 x 1 points.
    // Without it the same bytes give an image of scale 1.
    const auto back = UIImage::fromData(*png, 2);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->size(), image->size());
    EXPECT_FALSE(back->cgImage()->isOpaque());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Premultiplied storage rounds translucent colours slightly.
        EXPECT_TRUE(near(back->cgImage()->pixel(i % 3, i / 3), pixels[i], 2)) << i;
    }
    EXPECT_EQ(UIImage::fromData(*png)->scale(), 1);

    // An opaque bitmap writes an opaque PNG.
    const auto opaque = UIImage::fromData(*solidImage(2, 2, blue)->pngData());
    EXPECT_TRUE(opaque->cgImage()->isOpaque());
    EXPECT_EQ(opaque->cgImage()->pixel(1, 1), blue);
}

TEST(UIImageTests, JPEGRoundTripIsCloseAndQualityChangesTheSize) {
    // Flat blocks survive compression almost unchanged.
    const auto image = render({16, 16}, [](UIKit::CGContext& context) {
        context.setFillColor(*UIKit::UIColor::make(1, 0, 0, 1));
        // The colours meet at x = 8, a border of JPEG's 8 x 8 blocks, and the samples at x = 2 and
        // x = 13 keep away from that edge, where colours could bleed into each other.
        context.fill({0, 0, 8, 16});
        context.setFillColor(*UIKit::UIColor::make(0, 0, 1, 1));
        context.fill({8, 0, 8, 16});
    });
    const auto back = UIImage::fromData(*image->jpegData(0.95));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->cgImage()->isOpaque());
    EXPECT_EQ(back->size(), (CoreGraphics::CGSize{16, 16}));
    EXPECT_TRUE(near(back->cgImage()->pixel(2, 8), red, 6));
    EXPECT_TRUE(near(back->cgImage()->pixel(13, 8), blue, 6));

    // JPEG has no alpha: transparent parts come out black.
    const auto clear = UIImage::fromData(*solidImage(8, 8, transparent)->jpegData(1));
    EXPECT_TRUE(near(clear->cgImage()->pixel(4, 4), black, 2));

    // The fixed seed gives the same noise on every run. Noise compresses badly, so the quality
    // setting shows clearly in the byte count, which flat colour would hardly reveal.
    std::mt19937 random(7);
    std::vector<Pixel> noise(64 * 64);
    for (Pixel& p : noise) p = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random()), 255};
    const auto noisy = imageFromPixels(64, 64, noise);
    const std::size_t low = noisy->jpegData(0.1)->count();
    const std::size_t high = noisy->jpegData(1)->count();
    EXPECT_LT(low, high);
    EXPECT_EQ(noisy->jpegData(-3)->count(), noisy->jpegData(0)->count());  // clamped
}

TEST(UIImageTests, DecodesGreyCMYKAndWebPPictures) {
    const auto grey = UIImage::fromData(dataOf(Fixtures::greyJPEG));
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->size(), (CoreGraphics::CGSize{8, 8}));
    // One grey channel is spread over red, green and blue, so the bitmap reads the same as any
    // colour picture.
    EXPECT_TRUE(near(grey->cgImage()->pixel(3, 3), {128, 128, 128, 255}, 1));

    const auto cmyk = UIImage::fromData(dataOf(Fixtures::cmykJPEG));
    ASSERT_NE(cmyk, nullptr);
    EXPECT_TRUE(near(cmyk->cgImage()->pixel(5, 5), red, 3));

    const auto lossless = UIImage::fromData(dataOf(Fixtures::losslessWebP), 2);
    ASSERT_NE(lossless, nullptr);
    // The picture is 3 x 2 pixels, hence 1.5 x 1 points at scale 2. Its pixels are checked row by
    // row, including their alpha.
    EXPECT_EQ(lossless->size(), (CoreGraphics::CGSize{1.5, 1}));
    EXPECT_FALSE(lossless->cgImage()->isOpaque());
    const Pixel expected[] = {red, {0, 255, 0, 128}, transparent, white, black, {128, 128, 128, 64}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(near(lossless->cgImage()->pixel(i % 3, i / 3), expected[i], 2)) << i;
    }

    const auto lossy = UIImage::fromData(dataOf(Fixtures::lossyWebP));
    ASSERT_NE(lossy, nullptr);
    EXPECT_TRUE(lossy->cgImage()->isOpaque());
    EXPECT_TRUE(near(lossy->cgImage()->pixel(8, 8), blue, 8));
}

TEST(UIImageTests, RefusesDataItCannotDecode) {
    const Data png = *solidImage(4, 4, red)->pngData();
    // A copy of a good PNG in which only the header's dimensions change.
    Data huge = png;
    // Width and height in the header chunk: 40000 x 40000.
    for (std::size_t offset : {16u, 20u}) {
        // A PNG has 8 signature bytes, then 4 for the chunk length and 4 for its type, so the
        // width starts at 16 and the height at 20. Both are big-endian: 0x00009C40 = 40000.
        huge.mutableBytes()[offset] = 0;
        huge.mutableBytes()[offset + 1] = 0;
        huge.mutableBytes()[offset + 2] = 0x9C;
        huge.mutableBytes()[offset + 3] = 0x40;
    }
    // The closing chunk of a PNG takes 12 bytes, so cutting 20 also removes the 8 bytes before it.
    Data truncatedPNG(png.data(), png.count() - 20);
    Data headerOnlyJPEG(Fixtures::greyJPEG, 100);
    Data damagedWebP(Fixtures::losslessWebP, sizeof Fixtures::losslessWebP);
    damagedWebP.mutableBytes().resize(30);
    const struct {
        const char* name;
        Data data;
    } cases[] = {
        {"empty", Data()},
        {"text", Data::fromString("not a picture at all")},
        {"GIF", Data::fromString("GIF89a\x01\x00\x01\x00")},
        {"PNG signature only", Data(png.data(), 8)},
        {"truncated PNG", truncatedPNG},
        {"PNG claiming 40000 x 40000", huge},
        {"JPEG without its scan", headerOnlyJPEG},
        {"truncated WebP", damagedWebP},
    };
    // Bad input is reported as null, and the name tells which case failed.
    for (const auto& c : cases) EXPECT_EQ(UIImage::fromData(c.data), nullptr) << c.name;
}

TEST(UIImageTests, DrawScalesIntoTheRectangleAndAtAPointKeepsItsSize) {
    const auto quadrants = imageFromPixels(2, 2, {red, green, blue, white}, 2);  // 1 x 1 point
    const auto result = render({6, 4}, [&](UIKit::CGContext&) {
        // Each source pixel grows to about 2 x 2. The checks look at the four corners, furthest
        // from the middle where neighbouring colours may mix.
        quadrants->draw(CoreGraphics::CGRect{0, 0, 4, 4});
        quadrants->draw(CoreGraphics::CGPoint{5, 0});
    });
    const UIKit::CGImage& pixels = *result->cgImage();
    EXPECT_TRUE(near(pixels.pixel(0, 0), red, 1));
    EXPECT_TRUE(near(pixels.pixel(3, 0), green, 1));
    EXPECT_TRUE(near(pixels.pixel(0, 3), blue, 1));
    EXPECT_TRUE(near(pixels.pixel(3, 3), white, 1));
    // Averaging red, green, blue and white gives about 127 in a colour channel, roughly 128 away
    // from 255, hence the wide tolerance.
    EXPECT_TRUE(near(pixels.pixel(5, 0), {255, 255, 255, 255}, 160));  // a 1-point average of all four
    // The image covers one point at (5, 0), so the row below it and the gap in column 4 must stay
    // untouched.
    EXPECT_EQ(pixels.pixel(5, 1), transparent);
    EXPECT_EQ(pixels.pixel(4, 0), transparent);
}

TEST(UIImageTests, StretchableImageKeepsItsCapsAndStretchesTheMiddle) {
    // The caps take one pixel on each side, leaving the green one as the middle. Drawn 9 wide,
    // green fills 9 - 1 - 1 = 7 columns. The exact comparison also shows that no colour blends
    // across the seams.
    const auto strip = imageFromPixels(3, 1, {red, green, blue})->resizableImage({0, 1, 0, 1}, UIImage::ResizingMode::stretch);
    const auto result = render({9, 2}, [&](UIKit::CGContext&) { strip->draw(CoreGraphics::CGRect{0, 0, 9, 2}); });
    const UIKit::CGImage& pixels = *result->cgImage();
    for (std::size_t y = 0; y < 2; ++y) {
        EXPECT_EQ(pixels.pixel(0, y), red);
        for (std::size_t x = 1; x < 8; ++x) EXPECT_EQ(pixels.pixel(x, y), green) << x;
        EXPECT_EQ(pixels.pixel(8, y), blue);
    }
}

TEST(UIImageTests, TiledImageRepeatsTheMiddleFromItsCellOrigin) {
    // The middle cell is green and white, two pixels wide. Drawn 8 wide it has 8 - 1 - 1 = 6
    // columns to fill, so it repeats three times, starting right after the left cap at x = 1.
    const auto strip =
        imageFromPixels(4, 1, {red, green, white, blue})->resizableImage({0, 1, 0, 1}, UIImage::ResizingMode::tile);
    const auto result = render({8, 1}, [&](UIKit::CGContext&) { strip->draw(CoreGraphics::CGRect{0, 0, 8, 1}); });
    const Pixel expected[] = {red, green, white, green, white, green, white, blue};
    for (std::size_t x = 0; x < 8; ++x) EXPECT_EQ(result->cgImage()->pixel(x, 0), expected[x]) << x;
}

TEST(UIImageTests, ResizableRoundedTileKeepsItsCornersAtAnySize) {
    // A rounded tile of radius 4 around one centre point, as a stretchable background.
    const auto tile = render({9, 9}, [](UIKit::CGContext& context) {
        context.setFillColor(*UIKit::UIColor::make(1, 0, 0, 1));
        UIKit::UIBezierPath::makeRoundedRect({0, 0, 9, 9}, 4)->fill(context);
    });
    // Caps of 4 on a 9 x 9 tile leave a single centre pixel, 9 - 4 - 4 = 1, to be repeated in both
    // directions.
    const auto background = tile->resizableImage({4, 4, 4, 4}, UIImage::ResizingMode::tile);
    const auto result = render({40, 20}, [&](UIKit::CGContext&) { background->draw(CoreGraphics::CGRect{0, 0, 40, 20}); });
    const UIKit::CGImage& drawn = *result->cgImage();
    const UIKit::CGImage& source = *tile->cgImage();
    for (std::size_t y = 0; y < 4; ++y) {
        for (std::size_t x = 0; x < 4; ++x) {
            EXPECT_EQ(drawn.pixel(x, y), source.pixel(x, y));
            // The bottom right cap starts at 40 - 4 = 36 and 20 - 4 = 16 in the result, and at 9 -
            // 4 = 5 in the tile.
            EXPECT_EQ(drawn.pixel(36 + x, 16 + y), source.pixel(5 + x, 5 + y));
        }
    }
    EXPECT_EQ(drawn.pixel(20, 10), red);
    // Between the corners, the top and left edges repeat the tile's middle column and middle row.
    EXPECT_EQ(drawn.pixel(20, 0), source.pixel(4, 0));
    EXPECT_EQ(drawn.pixel(0, 10), source.pixel(0, 4));
    // Smaller than its caps: the caps shrink together and nothing is left over.
    const auto small = render({4, 4}, [&](UIKit::CGContext&) { background->draw(CoreGraphics::CGRect{0, 0, 4, 4}); });
    // Caps of 4 + 4 = 8 have to fit into 4. The corner pixel must still show the rounding, so it
    // may not be fully opaque, while the inside stays red.
    EXPECT_LT(small->cgImage()->pixel(0, 0).alpha, 255);
    EXPECT_TRUE(near(small->cgImage()->pixel(2, 2), red, 1));
}

TEST(UIImageTests, PixelOutsideTheBitmapIsAPreconditionFailure) {
    // The recorder has to exist before the bad read so that it collects the failure. Valid columns
    // are 0 and 1, so x = 2 is the first one outside; the read then returns transparent and leaves
    // exactly one message.
    Base::Testing::AssertionRecorder recorder;
    const auto image = solidImage(2, 2, red);
    EXPECT_EQ(image->cgImage()->pixel(2, 0), transparent);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0], "CGImage pixel outside the image");
}

} // namespace

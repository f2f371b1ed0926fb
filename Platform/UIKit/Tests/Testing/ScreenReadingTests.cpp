/*
 * Checks the helpers that read a view tree as a person sees it: which texts show and where, how
 * much of a view is on screen, which view a touch reaches and which colours are drawn. The tests
 * build a small tree in the window that SetUp makes and compare the answers in window coordinates.
 * An expected frame is the sum of the ancestors' origins, cut by clipping ancestors and by the
 * window. Several tests then change the same tree and read it again, so the order of their steps
 * matters.
 */
#include "Platform/UIKit/Testing/ScreenReading.hpp"

#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using UIKit::Testing::ScreenColor;

std::shared_ptr<UIKit::UILabel> label(const std::string& text, const CGRect& frame) {
    auto made = UIKit::make<UIKit::UILabel>(frame);
    made->setText(text);
    return made;
}

// A null background sets no colour at all, which differs from a clear one: the background test
// expects such a view to report none.
std::shared_ptr<UIKit::UIView> view(const CGRect& frame, UIKit::UIColorRef background = nullptr) {
    auto made = UIKit::make<UIKit::UIView>(frame);
    if (background) made->setBackgroundColor(std::move(background));
    return made;
}

// A bitmap of the size with one colour (straight components) in each pixel the painter picks.
UIKit::UIImageRef image(std::size_t width, std::size_t height,
                        const std::function<UIKit::CGImage::Pixel(std::size_t, std::size_t)>& paint) {
    // Four bytes per pixel and no padding between rows, matching the row length of width * 4
    // passed on below.
    std::vector<std::uint8_t> bytes(width * height * 4);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const auto p = paint(x, y);
            // Premultiplies a component by alpha, rounding down: 100 at alpha 128 gives 12800 /
            // 255 = 50. The product is computed as an int, so 255 * 255 does not overflow.
            const auto pre = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * p.alpha / 255); };
            // Alpha takes the top byte, then red, green and blue. The word is copied in the
            // machine's own byte order, so a little-endian machine stores blue first.
            const std::uint32_t word = (std::uint32_t{p.alpha} << 24) | (std::uint32_t{pre(p.red)} << 16) |
                                       (std::uint32_t{pre(p.green)} << 8) | pre(p.blue);
            std::memcpy(&bytes[(y * width + x) * 4], &word, 4);
        }
    }
    return UIKit::UIImage::make(UIKit::CGImage::make(width, height, width * 4, std::move(bytes), false));
}

class ScreenReadingTests : public testing::Test {
protected:
    void SetUp() override {
        window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 320, 480});
        window->makeKeyAndVisible();
    }

    // Maps each visible text to its frame. Equal texts collapse into one entry and the order is
    // lost, so the test on order calls visibleTexts itself.
    std::map<std::string, CGRect> texts() const {
        std::map<std::string, CGRect> found;
        for (const auto& shown : UIKit::Testing::visibleTexts(*window)) found[shown.text] = shown.frame;
        return found;
    }

    std::shared_ptr<UIKit::UIWindow> window;
};

TEST_F(ScreenReadingTests, TextsAreCutByClippingAncestorsAndTheWindowAndLeftOutWhenHiddenOrFaded) {
    auto clipper = view({100, 100, 50, 50});
    clipper->setClipsToBounds(true);
    // In the window the label spans x 80 to 180 and y 110 to 130; the clipper keeps x 100 to 150,
    // which leaves {100, 110, 50, 20}.
    clipper->addSubview(label("cut", {-20, 10, 100, 20}));
    // Has the same overhang as the clipper but does not clip, so its label keeps its full width
    // from x 80.
    auto loose = view({100, 200, 50, 50});
    loose->addSubview(label("overflows", {-20, 10, 100, 20}));
    auto hidden = view({0, 300, 100, 100});
    hidden->setHidden(true);
    hidden->addSubview(label("under hidden", {0, 0, 50, 20}));
    auto faint = view({200, 300, 100, 100});
    // Opacity multiplies down the tree: 0.1 * 0.05 = 0.005 counts as unseen, while 0.1 * 0.2 =
    // 0.02 still counts as shown.
    faint->setAlpha(0.1);
    auto fainter = label("too faint", {0, 0, 50, 20});
    fainter->setAlpha(0.05);
    auto faintButSeen = label("faint", {0, 40, 50, 20});
    faintButSeen->setAlpha(0.2);
    faint->addSubview(fainter);
    faint->addSubview(faintButSeen);
    for (const auto& v : {clipper, loose, hidden, faint}) window->addSubview(v);
    // Reaches x 340 in a window 320 wide, so 20 points of its width remain. The next label starts
    // beyond the right edge, and the empty one has nothing to read.
    window->addSubview(label("edge", {300, 0, 40, 20}));
    window->addSubview(label("outside", {400, 0, 40, 20}));
    window->addSubview(label("", {0, 0, 40, 20}));
    auto field = UIKit::make<UIKit::UITextField>(CGRect{0, 440, 100, 20});
    // With no text set, the placeholder is what the field shows, reported with the field's whole
    // frame.
    field->setPlaceholder("Search");
    window->addSubview(field);
    auto secret = UIKit::make<UIKit::UITextField>(CGRect{120, 440, 100, 20});
    // Read as three bullets, one for each character; the total of six below leaves no room for the
    // plain text as well.
    secret->setText("abc");
    secret->setSecureTextEntry(true);
    window->addSubview(secret);

    const auto found = texts();
    EXPECT_EQ(found.size(), 6u);
    EXPECT_EQ(found.at("cut"), (CGRect{100, 110, 50, 20}));
    EXPECT_EQ(found.at("overflows"), (CGRect{80, 210, 100, 20}));
    EXPECT_EQ(found.at("edge"), (CGRect{300, 0, 20, 20}));
    EXPECT_EQ(found.at("faint"), (CGRect{200, 340, 50, 20}));
    EXPECT_EQ(found.at("Search"), (CGRect{0, 440, 100, 20}));
    EXPECT_EQ(found.count("\u2022\u2022\u2022"), 1u);
    EXPECT_EQ(found.count("under hidden") + found.count("too faint") + found.count("outside"), 0u);

    // Scrolls the content up by 40: the clipper now shows y 40 to 90 of its own space, and the
    // label ends at y 30.
    clipper->setBounds({0, 40, 50, 50});
    EXPECT_EQ(texts().count("cut"), 0u) << "scrolled out of its clipping ancestor";
}

TEST_F(ScreenReadingTests, TextsComeFrontToBackAndTheFrontMostMatchIsFound) {
    auto back = label("same", {0, 0, 100, 20});
    auto front = label("same", {0, 30, 100, 20});
    window->addSubview(back);
    // The labels do not overlap, so only the order of adding decides which is in front: the last
    // one added is read first.
    window->addSubview(label("middle", {0, 60, 100, 20}));
    window->addSubview(front);
    const auto shown = UIKit::Testing::visibleTexts(*window);
    // Stops the test here on a wrong count, since the lines below index three entries.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].view, front);
    EXPECT_EQ(shown[1].text, "middle");
    EXPECT_EQ(shown[2].view, back);
    EXPECT_EQ(UIKit::Testing::findVisibleText(*window, "same")->view, front);
    EXPECT_FALSE(UIKit::Testing::findVisibleText(*window, "absent"));
}

TEST_F(ScreenReadingTests, VisibleFrameIsTheOnScreenPartOrNone) {
    auto clipper = view({10, 10, 100, 100});
    clipper->setClipsToBounds(true);
    // Starts at 10 + 50 = 60 in the window and would reach 160, but the clipper ends at 110, so 50
    // points are left each way.
    auto inner = view({50, 50, 100, 100});
    clipper->addSubview(inner);
    window->addSubview(clipper);
    EXPECT_EQ(UIKit::Testing::visibleFrame(*inner), (CGRect{60, 60, 50, 50}));
    clipper->setAlpha(0.005);
    EXPECT_FALSE(UIKit::Testing::visibleFrame(*inner));
    // Undone before the next change, so that hiding alone accounts for the next result.
    clipper->setAlpha(1);
    clipper->setHidden(true);
    EXPECT_FALSE(UIKit::Testing::visibleFrame(*inner));
    clipper->setHidden(false);
    // Lies at x 210 in the window, still within its 320 points, so only the clipper can take it
    // away.
    inner->setFrame({200, 0, 10, 10});
    EXPECT_FALSE(UIKit::Testing::visibleFrame(*inner)) << "clipped away";
    inner->removeFromSuperview();
    EXPECT_FALSE(UIKit::Testing::visibleFrame(*inner)) << "in no window";
}

TEST_F(ScreenReadingTests, ATapReachesTheFrontMostViewThatTakesTouches) {
    auto below = view({0, 0, 100, 100});
    auto above = view({0, 0, 100, 100});
    window->addSubview(below);
    window->addSubview(above);
    EXPECT_EQ(UIKit::Testing::viewAt(*window, {50, 50}), above);
    // The touch then falls through to the sibling beneath, though the upper view is still drawn.
    above->setUserInteractionEnabled(false);
    EXPECT_EQ(UIKit::Testing::viewAt(*window, {50, 50}), below);
    // Outside both squares the window itself is the answer, not null.
    EXPECT_EQ(UIKit::Testing::viewAt(*window, {150, 150}), window);
}

TEST_F(ScreenReadingTests, BackgroundsAreReadResolvedForTheViewsTraitsAndCompositedAtAPoint) {
    // The block picks the colour from the traits at hand, so one colour object gives white or blue
    // without being set again.
    const auto adaptive = UIKit::UIColor::dynamic([](const UIKit::UITraitCollection& traits) {
        return traits.userInterfaceStyle == UIKit::UIUserInterfaceStyle::dark ? UIKit::UIColor::make(0, 0, 1, 1)
                                                                               : UIKit::UIColor::white();
    });
    auto base = view({0, 0, 200, 200}, adaptive);
    auto veil = view({0, 0, 100, 100}, UIKit::UIColor::make(1, 0, 0, 1));
    veil->setAlpha(0.5);
    base->addSubview(veil);
    window->addSubview(base);

    EXPECT_EQ(UIKit::Testing::renderedBackgroundColor(*base), (ScreenColor{255, 255, 255, 255}));
    // Half red over white keeps red at 255 and leaves 255 * 0.5 = 127.5, rounded to 128, in green
    // and blue.
    EXPECT_EQ(UIKit::Testing::colorAt(*window, {50, 50}), (ScreenColor{255, 128, 128, 255}));
    EXPECT_EQ(UIKit::Testing::colorAt(*window, {150, 150}), (ScreenColor{255, 255, 255, 255}));
    EXPECT_EQ(UIKit::Testing::colorAt(*window, {250, 250}), (ScreenColor{})) << "nothing drawn there";
    EXPECT_FALSE(UIKit::Testing::renderedBackgroundColor(*view({0, 0, 1, 1})));

    // Set on the window alone, yet the view below it must resolve to the dark colour.
    UIKit::Testing::setTraits(*window, {.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark});
    EXPECT_EQ(UIKit::Testing::renderedBackgroundColor(*base), (ScreenColor{0, 0, 255, 255}));
    EXPECT_EQ(UIKit::Testing::colorAt(*window, {50, 50}), (ScreenColor{128, 0, 128, 255}));

    auto gradient = std::make_shared<UIKit::CAGradientLayer>();
    gradient->setFrame({0, 100, 200, 100});
    // Opaque black at the top, y 100, fades to clear at y 200. Half way, half of the blue behind
    // shows through: 128.
    gradient->setColors(std::vector<UIKit::CGColorRef>{UIKit::CGColor::make(0, 0, 0, 1), UIKit::CGColor::make(0, 0, 0, 0)});
    base->layer().addSublayer(gradient);
    EXPECT_EQ(UIKit::Testing::colorAt(*window, {150, 100}), (ScreenColor{0, 0, 0, 255}));
    EXPECT_EQ(UIKit::Testing::colorAt(*window, {150, 150}), (ScreenColor{0, 0, 128, 255})) << "half way down the fade";
}

TEST_F(ScreenReadingTests, AnImageViewDrawsItsOpaquePixelsInItsTintOnlyForATemplate) {
    // Only the two left columns are opaque. The clear pixels on the right must not count as a
    // second colour.
    const auto icon = image(4, 4, [](std::size_t x, std::size_t) {
        return x < 2 ? UIKit::CGImage::Pixel{0, 0, 0, 255} : UIKit::CGImage::Pixel{0, 0, 0, 0};
    });
    const auto twoTone = image(4, 4, [](std::size_t x, std::size_t) {
        return x < 2 ? UIKit::CGImage::Pixel{0, 0, 0, 255} : UIKit::CGImage::Pixel{255, 0, 0, 255};
    });
    auto imageView = UIKit::make<UIKit::UIImageView>(icon);
    imageView->setTintColor(UIKit::UIColor::make(0, 1, 0, 1));
    window->addSubview(imageView);

    EXPECT_EQ(UIKit::Testing::renderedImageColor(*imageView), (ScreenColor{0, 0, 0, 255})) << "drawn as it is";
    imageView->setImage(icon->withRenderingMode(UIKit::UIImage::RenderingMode::alwaysTemplate));
    EXPECT_EQ(UIKit::Testing::renderedImageColor(*imageView), (ScreenColor{0, 255, 0, 255}));
    imageView->setImage(twoTone);
    EXPECT_FALSE(UIKit::Testing::renderedImageColor(*imageView)) << "two colours";
    // As a template the image lends only its alpha, so both of its colours turn into the tint and
    // a single colour is left.
    imageView->setImage(twoTone->withRenderingMode(UIKit::UIImage::RenderingMode::alwaysTemplate));
    EXPECT_EQ(UIKit::Testing::renderedImageColor(*imageView), (ScreenColor{0, 255, 0, 255}));
    imageView->setImage(nullptr);
    EXPECT_FALSE(UIKit::Testing::renderedImageColor(*imageView));
}

} // namespace

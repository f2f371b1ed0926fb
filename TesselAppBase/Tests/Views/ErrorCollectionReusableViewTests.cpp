/*
 * Checks an error footer made of an illustration, two texts and a retry button, above all that the
 * static height function agrees with what the constraints produce. The Footer helper puts a real
 * view in a window, fixes its width, configures it from a model, runs layout and picks the parts
 * out of the view tree. Tests then compare frames with sums of margins, or ask height for the same
 * model and width. The parts stay null if the tree has another shape, so complete() has to be
 * asserted before they are used. Taps go through the window to the button and arrive at a weakly
 * held delegate.
 */
#include "TesselAppBase/Main/Views/ErrorCollectionReusableView.hpp"

#include "LumoCore/Main/Components/LumoButton/LumoButton.hpp"
#include "LumoCore/Main/Components/LumoLabel.hpp"
#include "LumoCore/Main/Components/LumoVectorView.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Controls/UIControlState.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/StackView/UIStackView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/Views/ErrorCollectionReusableViewDelegate.hpp"
#include "TesselAppBase/Main/Views/ErrorCollectionReusableViewModelProtocol.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using TesselAppBase::ErrorCollectionReusableView;
using UIKit::UIContentSizeCategory;

// The constraint solver works in floating point: frames agree with sums of lengths only closely.
constexpr CGFloat tolerance = 1e-6;

// Owns its texts and returns copies. The fields are open so that a test can compare what is shown
// with what was given.
struct Model final : TesselAppBase::ErrorCollectionReusableViewModelProtocol {
    Model(std::string title, std::string subtitle, std::string retry)
        : title_(std::move(title)), subtitle_(std::move(subtitle)), retry_(std::move(retry)) {}
    std::string title() const override { return title_; }
    std::string subtitle() const override { return subtitle_; }
    std::string retryButtonTitle() const override { return retry_; }

    std::string title_, subtitle_, retry_;
};

Model shortTexts() { return {"Oops", "Try again later.", "Retry"}; }

// Wraps over several lines at every width the tests use below a tablet's.
Model longTexts() {
    return {"We could not load the recipes of this collection right now",
            "Something went wrong while we were talking to the kitchen. Check your connection and "
            "give it another go in a moment; your saved recipes are safe.",
            "Try loading the collection again"};
}

using UIKit::Testing::ScopedTextSize;

// A footer held to a width in a key window, as a collection view places it, with its parts found
// in the view tree.
struct Footer {
    // At 1400 points the window is wider than the widest footer tested, 1024.
    std::shared_ptr<UIKit::UIWindow> window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 1400, 1600});
    std::shared_ptr<ErrorCollectionReusableView> footer = UIKit::make<ErrorCollectionReusableView>();
    std::shared_ptr<UIKit::UIStackView> stack;
    std::shared_ptr<LumoCore::LumoVectorView> image;
    std::shared_ptr<LumoCore::LumoLabel> title;
    std::shared_ptr<LumoCore::LumoLabel> subtitle;
    std::shared_ptr<LumoCore::LumoButton> button;

    // Lays the footer out once and then looks up its parts. An early return leaves the remaining
    // pointers null; gtest's fatal assertions cannot be used in a constructor, so the check is
    // left to the test through complete().
    Footer(CGFloat width, const Model& model) {
        window->makeKeyAndVisible();
        window->addSubview(footer);
        // Otherwise the autoresizing mask would be turned into constraints that conflict with the
        // ones below.
        footer->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Neither a height nor a bottom edge is fixed, so the height comes from the contents
        // alone. That is the value the static function has to match.
        UIKit::NSLayoutConstraint::activate({footer->leadingAnchor()->constraintEqualTo(window->leadingAnchor()),
                                             footer->topAnchor()->constraintEqualTo(window->topAnchor()),
                                             footer->widthAnchor()->constraintEqualToConstant(width)});
        footer->configure(model);
        window->layoutIfNeeded();

        if (footer->subviews().size() != 1) return;
        stack = std::dynamic_pointer_cast<UIKit::UIStackView>(footer->subviews()[0]);
        if (!stack || stack->arrangedSubviews().size() != 4) return;
        // The order is part of what is tested: illustration, title, subtitle, button. A part of
        // another type casts to null and makes complete() false.
        const auto& parts = stack->arrangedSubviews();
        image = std::dynamic_pointer_cast<LumoCore::LumoVectorView>(parts[0]);
        title = std::dynamic_pointer_cast<LumoCore::LumoLabel>(parts[1]);
        subtitle = std::dynamic_pointer_cast<LumoCore::LumoLabel>(parts[2]);
        button = std::dynamic_pointer_cast<LumoCore::LumoButton>(parts[3]);
    }

    bool complete() const { return stack && image && title && subtitle && button; }
    // Converts to the footer's coordinates, so the stack's own offset is included and frames of
    // different parts can be compared directly.
    CGRect frameOf(const UIKit::UIView& view) const { return view.convert(view.bounds(), footer); }
    // In window coordinates, as a tap needs them: a button starting at x 100 and 80 wide gives
    // 140. The result is only good until the next layout, since longer texts push the button down.
    CGPoint buttonCentre() const {
        const CGRect frame = button->convert(button->bounds(), window);
        return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    }
    // Reads the window's traits at the time of the call, so a text size changed after construction
    // counts here too.
    CGFloat staticHeight(const Model& model, CGFloat width) const {
        return ErrorCollectionReusableView::height(width, model, window->traitCollection());
    }
};

struct RecordingDelegate final : TesselAppBase::ErrorCollectionReusableViewDelegate {
    void errorCollectionReusableViewDidTapRetry(ErrorCollectionReusableView& errorView,
                                                LumoCore::LumoButton& retryButton) override {
        taps.emplace_back(&errorView, &retryButton);
    }
    // Addresses of the footer and the button, in that order, for comparison only.
    std::vector<std::pair<const void*, const void*>> taps;
};

TEST(ErrorCollectionReusableViewTest, IllustrationTitleSubtitleAndButtonCentredInAClearColumn) {
    Footer f(375, shortTexts());
    ASSERT_TRUE(f.complete());

    EXPECT_EQ(f.footer->backgroundColor(), UIKit::UIColor::clear());
    EXPECT_EQ(f.stack->axis(), UIKit::UILayoutConstraintAxis::vertical);
    EXPECT_EQ(f.stack->alignment(), UIKit::UIStackView::Alignment::center);

    EXPECT_NE(f.image->image(), nullptr) << "the catalogue's error illustration";
    EXPECT_EQ(f.image->targetContentSize(), (CoreGraphics::CGSize{160, 120}));
    // No scaling style is set; the text size test further down shows that the illustration then
    // stays at 160 by 120.
    EXPECT_FALSE(f.image->scalingStyle().has_value());

    struct LabelCase {
        const char* name;
        // Refers to a label owned by the footer, so f has to outlive the table.
        const LumoCore::LumoLabel& label;
        LumoCore::LumoTextStyle style;
        const char* text;
    };
    const LabelCase labels[] = {{"title", *f.title, LumoCore::LumoTextStyle::title20Semibold(), "Oops"},
                                {"subtitle", *f.subtitle, LumoCore::LumoTextStyle::body16(), "Try again later."}};
    for (const auto& c : labels) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.label.text(), c.text);
        // Zero means no limit on the lines, which is what lets long texts wrap and the footer
        // grow.
        EXPECT_EQ(c.label.numberOfLines(), 0);
        EXPECT_EQ(c.label.textAlignment(), UIKit::NSTextAlignment::center);
        EXPECT_TRUE(c.label.adjustsFontForContentSizeCategory());
        ASSERT_TRUE(c.label.attributedText().has_value());
        UIKit::NSRange run;
        // Fills run with the stretch over which the attributes found at position 0 hold. If that
        // is as long as the text, 4 of 4 for "Oops", a single style covers it from end to end.
        const auto& shown = c.label.attributedText()->attributes(0, &run);
        EXPECT_EQ(run.length, c.label.attributedText()->length());
        // The expected attributes are built for the label's own traits, because the font depends
        // on the text size.
        EXPECT_TRUE(shown == LumoCore::NSAttributedString::attributes(c.style, std::nullopt, c.label.traitCollection()))
            << "the style's font, own colour and kerning";
    }
    EXPECT_EQ(f.button->label().value(UIKit::UIControlState::normal()), "Retry");

    // 40-point margins; 16 below the illustration, 8 below the title, 24 below the subtitle.
    const CGRect image = f.frameOf(*f.image), title = f.frameOf(*f.title), subtitle = f.frameOf(*f.subtitle),
                 button = f.frameOf(*f.button);
    EXPECT_NEAR(image.origin.y, 40, tolerance);
    EXPECT_NEAR(image.size.width, 160, tolerance);
    EXPECT_NEAR(image.size.height, 120, tolerance);
    // The title starts at 40 + 120 + 16 = 176. From here on the positions depend on the measured
    // heights of the texts, so they are built from the frame above.
    EXPECT_NEAR(title.origin.y, image.origin.y + 120 + 16, tolerance);
    EXPECT_NEAR(subtitle.origin.y, title.origin.y + title.size.height + 8, tolerance);
    EXPECT_NEAR(button.origin.y, subtitle.origin.y + subtitle.size.height + 24, tolerance);
    // Closes the sum. The fixed lengths are 40 + 120 + 16 + 8 + 24 + 40 = 248, which the height
    // test below subtracts.
    EXPECT_NEAR(f.footer->bounds().size.height, button.origin.y + button.size.height + 40, tolerance);
    for (const CGRect& part : {image, title, subtitle, button}) {
        EXPECT_NEAR(part.origin.x + part.size.width / 2, 375.0 / 2, tolerance) << "centred";
    }
}

// Runs each text size with each set of texts and each width, 3 × 3 × 5 = 45 footers, since the
// static function and the layout could agree in one case and part in another.
TEST(ErrorCollectionReusableViewTest, TheClassHeightIsTheLaidOutHeightAcrossWidthsTextSizesAndTexts) {
    struct ModelCase {
        const char* name;
        Model model;
    };
    // The empty model makes sure that a text without characters adds the same height in the
    // computed and in the laid out result.
    const ModelCase models[] = {{"short", shortTexts()}, {"long", longTexts()}, {"empty", {"", "", ""}}};
    // Less the two 40-point margins, 200 and 120 leave 120 and 40 points for the texts, so they
    // wrap hard, while 1024 leaves 944.
    const CGFloat widths[] = {343, 375, 200, 120, 1024};
    const UIContentSizeCategory categories[] = {UIContentSizeCategory::large, UIContentSizeCategory::extraSmall,
                                                UIContentSizeCategory::accessibilityExtraExtraExtraLarge};
    // One device pixel in points: a third of a point on a screen of scale 3.
    const CGFloat pixel = 1 / UIKit::UIScreen::main().scale();

    for (const UIContentSizeCategory category : categories) {
        // Set before the footers are made and kept for the inner loops, so they are configured and
        // measured at this size.
        ScopedTextSize textSize(category);
        for (const auto& m : models) {
            for (const CGFloat width : widths) {
                SCOPED_TRACE(testing::Message() << category.rawValue() << ", " << m.name << ", width " << width);
                Footer f(width, m.model);
                ASSERT_TRUE(f.complete());
                const CGFloat laidOut = f.footer->bounds().size.height;
                const CGFloat computed = f.staticHeight(m.model, width);
                EXPECT_NEAR(computed, laidOut, tolerance);

                // The texts' share is whole pixels, as the labels round it.
                const CGFloat texts = computed - 248 - f.button->bounds().size.height;
                // What remains after the fixed 248 points and the button is the height of the two
                // texts, and rounding it to pixels must change nothing. At scale 2 a pixel is 0.5:
                // 40.5 is 81 pixels and passes, while 40.3 is 80.6, rounds to 81 and comes back as
                // 40.5.
                EXPECT_NEAR(std::round(texts / pixel) * pixel, texts, tolerance);
            }
        }
    }

    // The long texts really wrap at the narrow widths, so the match above is not one-line luck.
    Footer narrow(343, longTexts());
    ASSERT_TRUE(narrow.complete());
    // One and a half line heights lie between a single line and two, so passing this limit means
    // at least one wrap.
    EXPECT_GT(narrow.title->bounds().size.height, 1.5 * narrow.title->font()->lineHeight());
}

TEST(ErrorCollectionReusableViewTest, TheLaidOutHeightFollowsATextSizeChangeAndTheIllustrationKeepsItsSize) {
    Footer f(343, longTexts());
    ASSERT_TRUE(f.complete());
    // Kept as numbers, because the bounds change with the next layout.
    const CGFloat titleBefore = f.title->bounds().size.height;
    const CGFloat subtitleBefore = f.subtitle->bounds().size.height;

    // Changed after the footer has been laid out and without configuring it again, so the labels
    // have to pick up the new size on their own.
    ScopedTextSize textSize(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    f.window->layoutIfNeeded();

    EXPECT_GT(f.title->bounds().size.height, titleBefore);
    EXPECT_GT(f.subtitle->bounds().size.height, subtitleBefore);
    EXPECT_EQ(f.image->bounds().size, (CoreGraphics::CGSize{160, 120}));
    // The static function reads the changed traits as well, so both heights have to have grown by
    // the same amount.
    EXPECT_NEAR(f.staticHeight(longTexts(), 343), f.footer->bounds().size.height, tolerance);
}

TEST(ErrorCollectionReusableViewTest, WidthsBelowTheMarginsMeasureTheTextsWithoutALimit) {
    // No view or window is needed here: the static function works from a width, a model and traits
    // alone.
    const UIKit::UITraitCollection traits;
    const auto height = [&](const Model& model, CGFloat width) {
        return ErrorCollectionReusableView::height(width, model, traits);
    };

    // Text width 0 sets no limit: every text is one line, as at a width where everything fits.
    for (const CGFloat width : {79.0, 40.0, 0.0, -200.0}) {
        SCOPED_TRACE(width);
        // The text width is the footer's width less 80, so 79 would give -1 and -200 would give
        // -280. Both must behave like the 0 left at width 80. No layout pass is involved, so the
        // values are compared exactly and not within the tolerance.
        EXPECT_EQ(height(longTexts(), width), height(longTexts(), 80));
        EXPECT_EQ(height(longTexts(), width), height(longTexts(), 100000));
    }
    // The narrower footer is the lower one here: at 79 each text stays on one line, while at 343
    // the long texts have 263 points and wrap.
    EXPECT_LT(height(longTexts(), 79), height(longTexts(), 343)) << "wrapping only starts above the margins";

    // Once both texts fit on a line each, more width changes nothing.
    EXPECT_EQ(height(shortTexts(), 400), height(shortTexts(), 2000));
    // 60 is less than the margins, so the texts are unlimited again and come to one line each, as
    // they do within the 320 points left at 400.
    EXPECT_EQ(height(shortTexts(), 400), height(shortTexts(), 60));
}

TEST(ErrorCollectionReusableViewTest, ConfiguringAgainShowsTheNewTextsAndKeepsOtherStatesLabels) {
    Footer f(375, shortTexts());
    ASSERT_TRUE(f.complete());
    // Gives one state a text of its own, which a later configure must leave alone.
    f.button->modifyLabel([](LumoCore::LumoControl::LabelStore& label) {
        label.setValue("Pressed", UIKit::UIControlState::highlighted());
    });

    const Model second = longTexts();
    f.footer->configure(second);
    // The frames follow the new texts only at a layout pass, and the height comparison at the end
    // reads them.
    f.window->layoutIfNeeded();

    EXPECT_EQ(f.title->text(), second.title_);
    EXPECT_EQ(f.subtitle->text(), second.subtitle_);
    EXPECT_EQ(f.button->label().value(UIKit::UIControlState::normal()), second.retry_);
    EXPECT_EQ(f.button->label().value(UIKit::UIControlState::highlighted()), "Pressed");
    EXPECT_EQ(f.button->label().value(UIKit::UIControlState::disabled()), second.retry_)
        << "states without their own text show the normal one";
    EXPECT_NEAR(f.staticHeight(second, 375), f.footer->bounds().size.height, tolerance);
}

TEST(ErrorCollectionReusableViewTest, ATapOnRetryReachesTheDelegateOnlyWhileItLives) {
    Footer f(375, shortTexts());
    ASSERT_TRUE(f.complete());
    auto delegate = std::make_shared<RecordingDelegate>();
    f.footer->setDelegate(delegate);

    // Centred in 375 points, the illustration covers x from 107.5 to 267.5, so this tap hits
    // neither it nor the button and must not count.
    UIKit::Testing::tap(*f.window, {20, 100}); // on the illustration's row, beside it
    UIKit::Testing::tap(*f.window, f.buttonCentre());
    // Drained before counting, so that a report travelling through the main queue has arrived. A
    // count of exactly one covers both taps.
    Dispatch::MainQueue::drain();
    ASSERT_EQ(delegate->taps.size(), 1u);
    EXPECT_EQ(delegate->taps[0].first, f.footer.get());
    EXPECT_EQ(delegate->taps[0].second, f.button.get());

    // Reused: configured again, the delegate stays.
    f.footer->prepareForReuse();
    f.footer->configure(longTexts());
    // The longer texts move the button, so layout has to run before its centre is read again.
    f.window->layoutIfNeeded();
    UIKit::Testing::tap(*f.window, f.buttonCentre());
    Dispatch::MainQueue::drain();
    EXPECT_EQ(delegate->taps.size(), 2u);

    std::weak_ptr<RecordingDelegate> gone = delegate;
    // Gives up the test's only strong reference; had the footer kept one too, the weak pointer
    // would not expire.
    delegate.reset();
    EXPECT_TRUE(gone.expired()) << "the footer holds its delegate weakly";
    EXPECT_EQ(f.footer->delegate(), nullptr);
    // With no delegate left, the tap has nobody to tell. Nothing is asserted afterwards: getting
    // through without a crash is the check.
    UIKit::Testing::tap(*f.window, f.buttonCentre());
    Dispatch::MainQueue::drain();
}

} // namespace

/*
 * Places buttons in a 390 by 844 window and checks what they draw, how large they become and what
 * they report to accessibility. A probe subclass swaps in a label and an image view that count
 * their writes, and a snapshot of those counts and of colour addresses tells which properties an
 * update touched. Tests that use place get a button already laid out, and lay the window out again
 * before reading frames that a change may have moved. Laid-out sizes are also compared with
 * LumoButton::preferredSize, which works from a configuration, traits and a state without a view.
 */
#include "LumoCore/Main/Components/LumoButton/LumoButton.hpp"

#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"
#include "LumoCore/Tests/Support/ScopedTypography.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace LumoCore {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::UIContentSizeCategory;
using UIKit::UIControlState;
using Configuration = LumoButton::Configuration;
using Writes = std::set<std::string>;

// States are bit masks that can be combined: selected and disabled together are 4 + 2 = 6, which
// the label and appearance stores treat as a state of its own.
constexpr UIControlState normal = UIControlState::normal();
constexpr UIControlState highlighted = UIControlState::highlighted();
constexpr UIControlState disabled = UIControlState::disabled();
constexpr UIControlState selected = UIControlState::selected();

// A label and an image view that count the writes the button makes to them.
class CountingLabel : public UIKit::UILabel {
public:
    // Goes up even when the new text equals the old one, so it reveals needless writes that
    // comparing the text would miss.
    int textWrites = 0;
    void setAttributedText(std::optional<UIKit::NSAttributedString> text) override {
        ++textWrites;
        // Forwarded so that the label still measures and draws its text; the size tests use this
        // class too.
        UILabel::setAttributedText(std::move(text));
    }
};

class CountingImageView : public UIKit::UIImageView {
public:
    int imageWrites = 0;
    void setImage(UIKit::UIImageRef image) override {
        ++imageWrites;
        UIImageView::setImage(std::move(image));
    }
};

// A button whose drawing counts its writes, and which counts its measurements and inset writes.
// Colour writes show as new colour objects: every write makes a fresh platform colour.
class ButtonProbe : public LumoButton {
public:
    using LumoButton::LumoButton;

    // Mutable because the measuring method that raises it is const.
    mutable int measurements = 0;
    int insetWrites = 0;

    CoreGraphics::CGSize preferredContentViewSize() const override {
        ++measurements;
        return LumoButton::preferredContentViewSize();
    }
    // The count may already be above zero when a test begins, so it has meaning as a difference
    // between two snapshots.
    void setPreferredContentViewInsets(const UIKit::NSDirectionalEdgeInsets& insets) override {
        ++insetWrites;
        LumoButton::setPreferredContentViewInsets(insets);
    }

    // The cast is unchecked. It holds because makeLabelView below supplies a CountingLabel, and
    // the icon accessor relies on makeIconView in the same way.
    CountingLabel& countingLabel() { return static_cast<CountingLabel&>(*labelView()); }
    CountingImageView& countingIcon() { return static_cast<CountingImageView&>(*iconView()); }

    // What the drawing holds now, to tell later which properties were written.
    struct Snapshot {
        int text = 0;
        int image = 0;
        int insets = 0;
        // Colours are remembered by address, for comparison alone. The snapshot does not keep them
        // alive, so these pointers must not be dereferenced.
        const void* background = nullptr;
        const void* overlay = nullptr;
        const void* border = nullptr;
        const void* tint = nullptr;
    };

    Snapshot snapshot() {
        return {countingLabel().textWrites,
                countingIcon().imageWrites,
                insetWrites,
                backgroundView()->backgroundColor().get(),
                backgroundViewOverlay()->backgroundColor().get(),
                backgroundView()->borderColor().get(),
                iconView()->tintColor().get()};
    }

    // The names of the properties written since the snapshot.
    std::set<std::string> writesSince(const Snapshot& before) {
        // Nothing is reset here, so one earlier snapshot can be compared again after further
        // changes.
        const Snapshot now = snapshot();
        std::set<std::string> writes;
        if (now.text != before.text) writes.insert("text");
        if (now.image != before.image) writes.insert("image");
        if (now.insets != before.insets) writes.insert("insets");
        if (now.background != before.background) writes.insert("background");
        if (now.overlay != before.overlay) writes.insert("overlay");
        if (now.border != before.border) writes.insert("border");
        if (now.tint != before.tint) writes.insert("tint");
        return writes;
    }

protected:
    // Has to be called after LumoButton's constructor has finished: during it, a virtual call
    // would reach the base version and the casts above would be invalid.
    std::shared_ptr<UIKit::UILabel> makeLabelView() const override { return UIKit::make<CountingLabel>(); }
    std::shared_ptr<UIKit::UIImageView> makeIconView() const override { return UIKit::make<CountingImageView>(); }
};

// Takes and returns a copy, so calls can be nested and a shared starting configuration stays as it
// was. The text is stored for the normal state, which other states fall back to when they have no
// label of their own.
Configuration withLabel(Configuration configuration, std::string label) {
    configuration.label.setValue(std::move(label), normal);
    return configuration;
}

Configuration withIcon(Configuration configuration, LumoIcon icon = LumoIcon::chevronBack()) {
    configuration.icon.setValue(std::move(icon), normal);
    return configuration;
}

// The colour the view shows, compared with the token's colour.
bool shows(const UIKit::UIColorRef& color, const LumoColor& token) { return UIKit::equal(color, makeUIColor(token)); }

// Keeps a label without text (nullopt) apart from one that holds an empty string. A nullopt also
// fails a comparison with any expected text.
std::optional<std::string> shownText(UIKit::UILabel& label) {
    if (!label.attributedText()) return std::nullopt;
    return label.attributedText()->string();
}

class LumoButtonTests : public ::testing::Test {
protected:
    void SetUp() override {
        window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 390, 844});
        // Fixed traits make the measured sizes repeatable. At a scale of 2 a pixel is half a
        // point.
        UIKit::Testing::setTraits(*window, {.preferredContentSizeCategory = UIContentSizeCategory::large,
                                            .displayScale = 2});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        UIKit::Testing::resetApplication();
        Dispatch::MainQueue::drain();
    }

    // In the window at (20, 20), sized by Auto Layout from its own size.
    template <class Button = ButtonProbe>
    std::shared_ptr<Button> place(const Configuration& configuration) {
        auto button = UIKit::make<Button>(configuration);
        // The button must be in the window before the constraints below are activated, because
        // they need a common ancestor for both views.
        window->addSubview(button);
        // Otherwise the autoresizing mask would turn into constraints that fix the frame and
        // compete with the ones below.
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        // No width or height is given, so both come from the button's intrinsic size and
        // frame().size is what the button asked for.
        UIKit::NSLayoutConstraint::activate({button->leadingAnchor()->constraintEqualTo(window->leadingAnchor(), 20),
                                             button->topAnchor()->constraintEqualTo(window->topAnchor(), 20)});
        // Laid out before returning, so that callers can read frames at once and the first
        // measurements are over before they take a baseline.
        window->layoutIfNeeded();
        return button;
    }

    CoreGraphics::CGPoint centerOf(const UIKit::UIView& view) const {
        // Converting to a null view gives window coordinates, which is what the touch helpers
        // expect.
        const CGRect frame = view.convert(view.bounds(), nullptr);
        return {frame.midX(), frame.midY()};
    }

    // Made with the fixture, before SetUp builds the window, and destroyed after TearDown, so it
    // covers the whole life of the buttons.
    Tests::ScopedTypography typography{LumoConfiguration::FontPreference::custom, false};
    std::shared_ptr<UIKit::UIWindow> window;
};

// MARK: Creation

TEST_F(LumoButtonTests, ANewButtonShowsItsNormalStateAndFollowsItsLabel) {
    auto button = place(withLabel(Configuration::primaryGray(), "Retry"));

    EXPECT_EQ(shownText(*button->labelView()), "Retry");
    EXPECT_TRUE(shows(button->backgroundView()->backgroundColor(), LumoColor::buttonPrimaryGrayBackground()));
    EXPECT_TRUE(shows(button->backgroundViewOverlay()->backgroundColor(), LumoColor::clear()));
    EXPECT_TRUE(shows(button->backgroundView()->borderColor(), LumoColor::clear()));
    EXPECT_EQ(button->accessibilityLabel(), "Retry");
    EXPECT_EQ(button->accessibilityTraits(), UIKit::UIAccessibilityTraits::button());
    const CGSize size = button->frame().size;
    EXPECT_GE(size.width, 64);
    // 64 by 36 is the smallest size of a button with a label; a short label may leave the button
    // at exactly that.
    EXPECT_GE(size.height, 36);

    // The drawing: overlay filling the clipped, bordered background; label, then icon, in the
    // content view.
    ASSERT_EQ(button->backgroundView()->subviews().size(), 1u);
    EXPECT_EQ(button->backgroundView()->subviews()[0], button->backgroundViewOverlay());
    EXPECT_EQ(button->backgroundViewOverlay()->frame(), button->backgroundView()->bounds());
    EXPECT_TRUE(button->backgroundView()->clipsToBounds());
    EXPECT_EQ(button->backgroundView()->borderWidth(), 1);
    ASSERT_EQ(button->contentView()->subviews().size(), 2u);
    EXPECT_EQ(button->contentView()->subviews()[0], button->labelView());
    EXPECT_EQ(button->contentView()->subviews()[1], button->iconView());
    EXPECT_EQ(button->labelView()->numberOfLines(), 1);
    EXPECT_TRUE(button->showsLargeContentViewer());
    EXPECT_TRUE(button->scalesLargeContentImage());
    EXPECT_TRUE(button->interactions().empty()) << "added only when a category is overridden";

    // The label sits in the content view at its measured size, centred on the 36-point height.
    const CGRect label = button->labelView()->frame();
    // With a label alone the leading inset is 16. Beside an icon it is 12, as the accessibility
    // and right-to-left tests show.
    EXPECT_EQ(button->contentView()->frame(), (CGRect{16, 8, label.size.width, label.size.height}));
    EXPECT_TRUE(button->iconView()->isHidden());
    EXPECT_FALSE(button->labelView()->isHidden());
}

// MARK: Incremental updates

TEST_F(LumoButtonTests, AnUpdateWritesOnlyWhatChanged) {
    struct Case {
        const char* name;
        Configuration start;
        std::function<void(ButtonProbe&)> change;
        Writes writes;
        // True for exactly one more measurement after the change and its layout pass, false for
        // none.
        bool remeasures;
    };
    const Configuration labelled = withLabel(Configuration::primaryOrange(), "Save");
    const Configuration both = withIcon(labelled);
    // Builds a change that replaces one colour, chosen by a pointer to member. It reads the normal
    // appearance, sets that field and stores the whole value back, so the other fields stay equal
    // and must not be written.
    const auto colour = [](auto slot, LumoColor token) {
        return [slot, token](ButtonProbe& button) {
            button.modifyAppearance([&](LumoButton::AppearanceStore& store) {
                LumoButton::Appearance appearance = store.value(normal);
                appearance.*slot = token;
                store.setValue(appearance, normal);
            });
        };
    };
    using A = LumoButton::Appearance;
    // Label colour counts as a text write because it is part of the attributed text, while icon
    // colour is a tint and leaves the image alone. Colour rows expect a measurement too, although
    // the size cannot differ: a change to the current state's appearance measures again.
    const Case cases[] = {
        {"icon colour", both, colour(&A::iconColor, LumoColor::red()), {"tint"}, true},
        {"label colour", both, colour(&A::labelColor, LumoColor::red()), {"text"}, true},
        {"background", both, colour(&A::backgroundColor, LumoColor::red()), {"background"}, true},
        {"overlay", both, colour(&A::backgroundOverlayColor, LumoColor::red()), {"overlay"}, true},
        {"border", both, colour(&A::borderColor, LumoColor::red()), {"border"}, true},
        {"label text", both,
         [](ButtonProbe& button) { button.modifyLabel([](auto& store) { store.setValue("Saved", normal); }); },
         {"text"}, true},
        {"an icon added changes the insets", labelled,
         [](ButtonProbe& button) {
             // Insets depend on which parts are present: the leading one goes from 16 for a label
             // alone to 12 next to an icon. The text is unchanged and must not be set again.
             button.modifyIcon([](auto& store) { store.setValue(LumoIcon::chevronBack(), normal); });
         },
         {"image", "insets"}, true},
        {"the text style", both,
         [](ButtonProbe& button) {
             button.modifyLayoutState([](auto& state) { state.baseAppearance.textStyle = LumoTextStyle::body14(); });
         },
         {"text"}, true},
        {"the same configuration again", both, [&](ButtonProbe& button) { button.applyConfiguration(both); }, {},
         false},
        {"another state's colours only", both,
         [](ButtonProbe& button) {
             // The button is in its normal state, so a value stored for selected does not alter
             // what is resolved for it now. Neither a write nor a measurement may follow.
             button.modifyAppearance([](auto& store) { store.setValue(A(LumoColor::red()), selected); });
         },
         {}, false},
        {"another state's label only", both,
         [](ButtonProbe& button) { button.modifyLabel([](auto& store) { store.setValue("Other", selected); }); }, {},
         false},
        {"selected set to its current value", both, [](ButtonProbe& button) { button.setSelected(false); }, {},
         false},
        {"enabled set to its current value", both, [](ButtonProbe& button) { button.setEnabled(true); }, {}, false},
        {"highlighted set to its current value", both, [](ButtonProbe& button) { button.setHighlighted(false); },
         {}, false},
        {"a new configuration with other colours only", both,
         [&](ButtonProbe& button) {
             // Label and icon match the starting configuration, so image and insets stay. Overlay
             // and border are also left out of the expected set, since both styles resolve to the
             // same values for them in the normal state.
             Configuration gray = withIcon(withLabel(Configuration::primaryGray(), "Save"));
             button.applyConfiguration(gray);
         },
         {"text", "tint", "background"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh button for each row keeps one change from affecting the next.
        auto button = place(c.start);
        // Read after place has laid the button out, so the measurements of its creation do not
        // count.
        const int measured = button->measurements;
        const ButtonProbe::Snapshot before = button->snapshot();
        c.change(*button);
        // Layout comes before the counts are read, so that work put off to the layout pass is
        // included and a second measurement there would be noticed.
        window->layoutIfNeeded();
        EXPECT_EQ(button->writesSince(before), c.writes);
        EXPECT_EQ(button->measurements, measured + (c.remeasures ? 1 : 0)) << "measured once per update";
        button->removeFromSuperview();
    }
}

TEST_F(LumoButtonTests, AContentSizeChangeRemeasuresAndRebuildsOnlyTheText) {
    auto button = place(withIcon(withLabel(Configuration::secondary(), "Follow")));
    // Measured at the large category. It is the yardstick for the bigger size below and for the
    // smaller override after it.
    const CGSize small = button->frame().size;
    const CGRect icon = button->iconView()->frame();
    const ButtonProbe::Snapshot before = button->snapshot();

    UIKit::Testing::setTraits(*window, {.preferredContentSizeCategory = UIContentSizeCategory::extraExtraLarge});
    window->layoutIfNeeded();
    // The icon grows through its frame alone, so neither its image nor the tint is written again.
    EXPECT_EQ(button->writesSince(before), (Writes{"text"}));
    EXPECT_GT(button->frame().size.width, small.width);
    EXPECT_GT(button->iconView()->frame().size.width, icon.size.width) << "the icon grows on the text's curve";
    EXPECT_EQ(button->layoutState().traitCollection.preferredContentSizeCategory,
              UIContentSizeCategory::extraExtraLarge);

    // An override stays in force across trait changes.
    button->setOverrideContentSizeCategory(UIContentSizeCategory::extraSmall);
    // A much larger category than the override. If the window's traits won, the button would be
    // wider than at large, not narrower.
    UIKit::Testing::setTraits(*window, {.preferredContentSizeCategory = UIContentSizeCategory::accessibilityLarge});
    window->layoutIfNeeded();
    EXPECT_EQ(button->layoutState().traitCollection.preferredContentSizeCategory, UIContentSizeCategory::extraSmall);
    EXPECT_LT(button->frame().size.width, small.width);

    // A colour appearance change needs no update: the platform colours follow it themselves.
    const ButtonProbe::Snapshot light = button->snapshot();
    const int measured = button->measurements;
    UIKit::Testing::setTraits(*window, {.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark});
    window->layoutIfNeeded();
    EXPECT_EQ(button->layoutState().traitCollection.userInterfaceStyle, UIKit::UIUserInterfaceStyle::dark);
    // Background, overlay, border and tint keep the same colour objects, which adapt to dark mode
    // by themselves.
    EXPECT_EQ(button->writesSince(light), (Writes{"text"})) << "the traits are an input of the text";
    EXPECT_EQ(button->measurements, measured + 1);
}

// MARK: States

TEST_F(LumoButtonTests, PressingShowsTheHighlightAtOnceAndReleasingFadesBack) {
    auto button = place(withLabel(Configuration::primaryOrange(), "Save"));
    // Created after the button is placed, so it starts with the press and holds nothing from the
    // setup.
    UIKit::Testing::AnimationLog log;

    UIKit::Testing::touchDown(*window, centerOf(*button));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_TRUE(shows(button->backgroundViewOverlay()->backgroundColor(), LumoColor::buttonPrimaryOrangeHighlight()));
    EXPECT_TRUE(log.blocks().empty()) << "the press is not animated";

    UIKit::Testing::touchUp(*window, centerOf(*button));
    EXPECT_FALSE(button->isHighlighted());
    // The new colour is already set when the fade begins; the transition only softens how the
    // change appears on screen.
    EXPECT_TRUE(shows(button->backgroundViewOverlay()->backgroundColor(), LumoColor::clear()));
    ASSERT_EQ(log.blocks().size(), 1u);
    const auto& release = log.blocks()[0];
    EXPECT_EQ(release.kind, UIKit::Testing::AnimationLog::Kind::transition);
    EXPECT_EQ(release.duration, 0.2);
    // Comparing the raw value instead of asking whether it contains the option makes any
    // additional option fail.
    EXPECT_EQ(release.options.rawValue, 0x500000u) << "cross dissolve alone";

    // Writing the current value again animates and writes nothing.
    log.clear();
    const ButtonProbe::Snapshot before = button->snapshot();
    // The button is already released, so this has to return without starting a second fade.
    button->setHighlighted(false);
    EXPECT_TRUE(log.blocks().empty());
    EXPECT_TRUE(button->writesSince(before).empty());
}

TEST_F(LumoButtonTests, AHighlightedLabelIsShownAndMeasuredWhilePressed) {
    Configuration configuration = withLabel(Configuration::tertiary(), "Go");
    configuration.label.setValue("Going somewhere", highlighted);
    auto button = place(configuration);
    const CGSize released = button->frame().size;

    // Set directly instead of by touch, since the label and the size are of interest here and not
    // the tracking.
    button->setHighlighted(true);
    window->layoutIfNeeded();
    EXPECT_EQ(shownText(*button->labelView()), "Going somewhere");
    EXPECT_GT(button->frame().size.width, released.width);
    EXPECT_EQ(button->accessibilityLabel(), "Going somewhere");
    // The tertiary press is drawn by the label's alpha, not by an overlay.
    LumoColor pressed = LumoColor::buttonTertiaryContent();
    pressed.updateAlpha(0.2);
    // Read from the resolved layout state, because in the view the label's colour sits inside the
    // attributed text.
    EXPECT_EQ(button->layoutState().appearance.labelColor, pressed);

    button->setHighlighted(false);
    window->layoutIfNeeded();
    EXPECT_EQ(shownText(*button->labelView()), "Go");
    // Exact equality is fair: the inputs are the same as before the press, so the measurement must
    // give the same numbers.
    EXPECT_EQ(button->frame().size, released);
}

TEST_F(LumoButtonTests, SelectedAndDisabledApplyTheirAppearanceAndLabelAtOnce) {
    Configuration configuration = withLabel(Configuration::chip(), "Vegan");
    configuration.label.setValue("Vegan, chosen", selected);
    auto button = place(configuration);
    UIKit::Testing::AnimationLog log;

    button->setSelected(true);
    // Checked without a layout pass in between, so the setter itself has to write the new
    // appearance.
    EXPECT_TRUE(shows(button->backgroundView()->backgroundColor(), LumoColor::buttonPrimaryOrangeBackground()));
    EXPECT_TRUE(shows(button->backgroundView()->borderColor(), LumoColor::clear()));
    EXPECT_EQ(shownText(*button->labelView()), "Vegan, chosen");
    EXPECT_TRUE(button->accessibilityTraits().contains(UIKit::UIAccessibilityTraits::selected()));

    // The state is now selected and disabled together. The appearance has a disabled orange
    // background for that pair, but the label has no entry for it and falls back to normal, not to
    // selected.
    button->setEnabled(false);
    EXPECT_TRUE(
        shows(button->backgroundView()->backgroundColor(), LumoColor::buttonPrimaryOrangeBackgroundDisabled()));
    EXPECT_EQ(shownText(*button->labelView()), "Vegan") << "selected and disabled (6) has no label of its own";
    EXPECT_TRUE(button->accessibilityTraits().contains(UIKit::UIAccessibilityTraits::notEnabled()));
    // Covers both setters above: the fade belongs to releasing a press, not to selecting or
    // disabling.
    EXPECT_TRUE(log.blocks().empty());
}

// MARK: Accessibility

TEST_F(LumoButtonTests, ALabelForAccessibilityOnlyIsNotDrawnButStillSpoken) {
    auto button = place(withIcon(withLabel(Configuration::tertiaryIconOnly(), "Close")));

    // The text is removed from the label view, not merely hidden, while accessibility keeps
    // reading it from the configuration.
    EXPECT_FALSE(button->labelView()->attributedText().has_value());
    EXPECT_TRUE(button->labelView()->isHidden());
    EXPECT_FALSE(button->iconView()->isHidden());
    EXPECT_EQ(button->accessibilityLabel(), "Close");
    EXPECT_EQ(button->largeContentTitle(), "Close");
    // Insets are even on all sides because the icon is the only part drawn, even though a label is
    // configured.
    EXPECT_EQ(button->preferredContentViewInsets(), (UIKit::NSDirectionalEdgeInsets{8, 8, 8, 8}));
    EXPECT_EQ(button->frame().size, (CGSize{40, 40})) << "a 24-point icon in 8-point insets, square";

    // With the default base appearance, the minimum squares to 36 x 36.
    Configuration small = withIcon(withLabel(Configuration::tertiary(), "Close"));
    // The icon is 20 points here, so 20 + 8 + 8 = 36 each way. The usual 64-point minimum width
    // must give way, or the button would not be square.
    small.useLabelOnlyForAccessibility = true;
    button->applyConfiguration(small);
    window->layoutIfNeeded();
    EXPECT_EQ(button->frame().size, (CGSize{36, 36}));

    // Off again: the label of the current state shows.
    button->setUseLabelOnlyForAccessibility(false);
    // The label is drawn again, so the button needs new insets and a new width before its frame is
    // read.
    window->layoutIfNeeded();
    EXPECT_EQ(shownText(*button->labelView()), "Close");
    EXPECT_FALSE(button->labelView()->isHidden());
    EXPECT_GT(button->frame().size.width, 36);
    // In the order top, leading, bottom, trailing: 12 on the icon's side and 16 on the label's.
    EXPECT_EQ(button->preferredContentViewInsets(), (UIKit::NSDirectionalEdgeInsets{8, 12, 8, 16}));
}

TEST_F(LumoButtonTests, TheLargeContentTitleAndImageFollowTheStateUnlessSet) {
    Configuration configuration = withIcon(withLabel(Configuration::primaryGray(), "Share"));
    // An icon for the disabled state that has no image, so the test can tell whether the large
    // content image follows the state.
    configuration.icon.setValue(LumoIcon("Icon/NoSuchAsset"), disabled);
    auto button = place(configuration);

    EXPECT_EQ(button->largeContentImage(), makeUIImage(LumoIcon::chevronBack(), std::nullopt));
    // Guards the check above, which would also pass if both images were null.
    EXPECT_NE(button->largeContentImage(), nullptr);
    button->setEnabled(false);
    EXPECT_EQ(button->largeContentImage(), nullptr) << "no asset, no image";

    // Set while the button is disabled and its derived image is null, so the value read back can
    // only be the explicit one.
    const UIKit::UIImageRef own = UIKit::UIImage::make();
    button->setLargeContentImage(own);
    button->setLargeContentTitle("Share this recipe");
    EXPECT_EQ(button->largeContentImage(), own);
    EXPECT_EQ(button->largeContentTitle(), "Share this recipe");
    // Clearing the explicit title returns to the derived one. The disabled state has no label of
    // its own, which gives the normal label.
    button->setLargeContentTitle(std::nullopt);
    EXPECT_EQ(button->largeContentTitle(), "Share");
}

// MARK: Size without a view

TEST_F(LumoButtonTests, TheClassLevelSizeIsTheLiveButtonsLaidOutSize) {
    struct Case {
        const char* name;
        Configuration configuration;
        UIControlState state;
    };
    Configuration accessibilityOnly = withIcon(withLabel(Configuration::tertiary(), "Close"));
    accessibilityOnly.useLabelOnlyForAccessibility = true;
    // The highlighted label is longer than the normal one, so a size worked out for the wrong
    // state would differ.
    Configuration pressedLabel = withLabel(Configuration::tertiarySmall(), "More");
    pressedLabel.label.setValue("Much more than that", highlighted);
    // Top and trailing are not a number, leading is 24 and bottom is 10. NaN never equals itself,
    // so the size comparison below also fails if a NaN reaches the result.
    Configuration fixedNaN = withIcon(withLabel(Configuration::primaryGray(), "Sign in"));
    fixedNaN.baseAppearance.contentViewInsetStyle = LumoButton::ContentInsetStyle::fixed(
        {std::numeric_limits<double>::quiet_NaN(), 24, 10, std::numeric_limits<double>::quiet_NaN()});
    const Case cases[] = {
        {"label and icon", withIcon(withLabel(Configuration::primaryOrange(), "Save recipe")), normal},
        {"label only", withLabel(Configuration::secondary(), "Follow"), normal},
        {"icon only", withIcon(Configuration::tertiaryIconOnly()), normal},
        {"label for accessibility only", accessibilityOnly, normal},
        {"chip, selected", withLabel(Configuration::chip(), "Vegan"), selected},
        {"a highlighted label", pressedLabel, highlighted},
        {"a long label", withLabel(Configuration::primaryGray(), "Try again with a much longer label"), normal},
        {"fixed insets, some not a number", fixedNaN, normal},
    };
    // From the smallest category to the largest accessibility one, with the default and the
    // largest standard size between them.
    for (const UIContentSizeCategory category :
         {UIContentSizeCategory::extraSmall, UIContentSizeCategory::large, UIContentSizeCategory::extraExtraExtraLarge,
          UIContentSizeCategory::accessibilityExtraExtraExtraLarge}) {
        // Changed before the buttons of this round are placed, so each is created at the category
        // under test.
        UIKit::Testing::setTraits(*window, {.preferredContentSizeCategory = category});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::string(UIKit::UIContentSizeCategory(category).rawValue()));
            // A plain LumoButton, so the probe's overrides play no part in the comparison.
            auto button = place<LumoButton>(c.configuration);
            // Selected and highlighted are the states used in the table. A row for the normal
            // state sets both to false, which changes nothing.
            button->setSelected(c.state.contains(selected));
            button->setHighlighted(c.state.contains(highlighted));
            // The state was set after place had laid the button out, and a label of its own can
            // change the size.
            window->layoutIfNeeded();
            // Both sides get the same traits, since they are read from the button. No tolerance is
            // allowed, so the two ways must agree in their rounding as well.
            EXPECT_EQ(button->frame().size, LumoButton::preferredSize(c.configuration, button->traitCollection(), c.state));
            button->removeFromSuperview();
        }
    }
}

TEST_F(LumoButtonTests, TheClassLevelSizeOfTheParts) {
    // Built by hand with no window involved, which shows that the size needs nothing but these
    // inputs.
    const UIKit::UITraitCollection traits{.preferredContentSizeCategory = UIContentSizeCategory::large,
                                          .displayScale = 2};
    // Neither icon nor label: the minimum alone.
    EXPECT_EQ(LumoButton::preferredSize(Configuration(), traits, normal), (CGSize{64, 36}));
    // Icon only, 20 points in 8-point insets, squared.
    EXPECT_EQ(LumoButton::preferredSize(withIcon(Configuration()), traits, normal), (CGSize{36, 36}));
    // Icon and label: 12 leading and 16 trailing around the content.
    const Configuration both = withIcon(withLabel(Configuration(), "Save"));
    // Measures the content by itself, so the expected size can be put together from visible insets
    // and the minimum. A default Appearance will do, because colours do not affect the size.
    const auto arrangement =
        LumoButton::LayoutState(both.baseAppearance, "Save", LumoIcon::chevronBack(), LumoButton::Appearance(), traits)
            .calculateContentArrangement();
    // Stops here when there is no arrangement, because it is dereferenced below.
    ASSERT_TRUE(arrangement);
    const CGSize content = arrangement->calculatePreferredSize();
    EXPECT_EQ(LumoButton::preferredSize(both, traits, normal),
              (CGSize{std::max(64.0, 12 + content.width + 16), std::max(36.0, 8 + content.height + 8)}));
    // The state picks the label: disabled has none of its own here, so the normal one.
    EXPECT_EQ(LumoButton::preferredSize(both, traits, disabled), LumoButton::preferredSize(both, traits, normal));
}

// MARK: Layout

TEST_F(LumoButtonTests, CornersFollowTheCornerStyleAndTheBounds) {
    auto pill = place(withLabel(Configuration::chip(), "Vegan"));
    // Taller than the 36-point minimum on purpose: the pill's radius must be half the actual
    // height, 44 / 2 = 22, where a 36-point height would give 18.
    pill->heightAnchor()->constraintEqualToConstant(44)->setActive(true);
    window->layoutIfNeeded();
    EXPECT_EQ(pill->backgroundView()->cornerRadius(), 22);

    auto plain = place(withLabel(Configuration::primaryGray(), "Retry"));
    plain->heightAnchor()->constraintEqualToConstant(44)->setActive(true);
    window->layoutIfNeeded();
    // This corner style has a fixed radius, so the extra height leaves it at 8.
    EXPECT_EQ(plain->backgroundView()->cornerRadius(), 8);
}

TEST_F(LumoButtonTests, RightToLeftPutsTheIconRightOfTheLabel) {
    // Set before the button is placed. The leading constraint in place then holds its right edge
    // 20 points from the window's right edge.
    UIKit::Testing::setTraits(*window, {.layoutDirection = UIKit::UITraitEnvironmentLayoutDirection::rightToLeft});
    auto button = place(withIcon(withLabel(Configuration::primaryOrange(), "Save")));
    const CGRect icon = button->iconView()->frame();
    const CGRect label = button->labelView()->frame();
    EXPECT_GE(icon.minX(), label.maxX());
    EXPECT_EQ(icon.maxX(), button->contentView()->bounds().maxX()) << "the leading edge is on the right";
    // The larger leading inset of the contextual ones is on the right too.
    EXPECT_EQ(button->contentView()->frame().minX(), 16);
    // The insets are mirrored with the direction: the trailing 16 is now on the left and the
    // leading 12 on the right.
    EXPECT_EQ(button->bounds().maxX() - button->contentView()->frame().maxX(), 12);
}

TEST_F(LumoButtonTests, WithoutContentTheViewsKeepTheirFramesAndAreEmptied) {
    auto button = place(withIcon(withLabel(Configuration::primaryGray(), "Retry")));
    const CGRect icon = button->iconView()->frame();
    const CGRect label = button->labelView()->frame();

    // A configuration with neither label nor icon, applied to a button that had both.
    button->applyConfiguration(Configuration::primaryGray());
    window->layoutIfNeeded();
    EXPECT_EQ(button->iconView()->image(), nullptr);
    EXPECT_FALSE(button->labelView()->attributedText().has_value());
    // Without an arrangement there are no new frames to apply, so the views stay where the
    // previous one put them, emptied but not hidden.
    EXPECT_EQ(button->iconView()->frame(), icon);
    EXPECT_EQ(button->labelView()->frame(), label);
    EXPECT_FALSE(button->iconView()->isHidden());
    // 10 + 8 + 8 = 26 each way, so the minimum decides both width and height.
    EXPECT_EQ(button->frame().size, (CGSize{64, 36})) << "10 x 10 default content in 8-point insets is below it";
    EXPECT_FALSE(button->contentArrangement().has_value());
}

// MARK: Bad input

TEST_F(LumoButtonTests, OddLabelsGiveDefinedTextSizesAndFrames) {
    // The first two contain bytes that are not well-formed UTF-8; the third is valid but far wider
    // than the window.
    for (const std::string& odd : {std::string("\xED\xA0\x80"), std::string("Save\xED\xB0\x80"), std::string(4000, 'W')}) {
        // Traced by byte count, 3, 7 and 4000, because the strings themselves would not print
        // usefully.
        SCOPED_TRACE(odd.size());
        const Configuration configuration = withIcon(withLabel(Configuration::primaryOrange(), odd));
        auto button = place(configuration);
        // Shown as the text layer reads it (ill-formed bytes become replacement characters);
        // spoken as given.
        EXPECT_EQ(shownText(*button->labelView()), UIKit::NSAttributedString(odd).string());
        EXPECT_EQ(button->accessibilityLabel(), odd);
        const CGSize size = button->frame().size;
        // 36 is the width of an icon alone, so anything above it shows that the text was given a
        // width of its own. An infinite or NaN width fails the first half.
        EXPECT_TRUE(std::isfinite(size.width) && size.width > 36);
        EXPECT_EQ(size, LumoButton::preferredSize(configuration, button->traitCollection(), normal));

        // Held narrower than its text, the label gives way and stays inside the content.
        button->widthAnchor()->constraintEqualToConstant(120)->setActive(true);
        window->layoutIfNeeded();
        const CGRect label = button->labelView()->frame();
        // The label's frame is in the content view's coordinates, so it is compared with that
        // view's bounds and not its frame.
        const CGRect content = button->contentView()->bounds();
        EXPECT_EQ(button->frame().size.width, 120);
        EXPECT_GE(label.size.width, 0);
        // The small tolerance allows for floating-point error in adding origin and width.
        EXPECT_LE(label.maxX(), content.maxX() + 1e-9);
        button->removeFromSuperview();
    }
}

TEST_F(LumoButtonTests, AnIconWithoutAssetKeepsItsPlaceAndShowsNothing) {
    const Configuration configuration = withIcon(withLabel(Configuration::secondary(), "Share"), LumoIcon("Icon/NoSuchAsset"));
    auto button = place(configuration);
    EXPECT_EQ(button->iconView()->image(), nullptr);
    EXPECT_FALSE(button->iconView()->isHidden());
    // The icon's size comes from the layout, not from the image, so a missing asset leaves a gap
    // of the usual 20 points and the label stays in place.
    EXPECT_EQ(button->iconView()->frame().size, (CGSize{20, 20}));
    EXPECT_EQ(button->frame().size, LumoButton::preferredSize(configuration, button->traitCollection(), normal));
}

TEST_F(LumoButtonTests, AMinimumBelowTheAbsoluteOneIsReportedWhenTheViewSizesItself) {
    Configuration configuration = withIcon(Configuration::tertiary());
    // Both values lie below the absolute minimum of 36 by 36, so width and height each have
    // something to report.
    configuration.baseAppearance.preferredMinimumSize = {20, 24};
    // In place before anything is measured, so that it also catches a report from the class-level
    // call.
    Base::Testing::AssertionRecorder recorder;

    EXPECT_EQ(LumoButton::preferredSize(configuration, window->traitCollection(), normal), (CGSize{36, 36}));
    EXPECT_TRUE(recorder.messages().empty()) << "the class-level size does not check";

    // Kept out of the window, so no layout pass measures it and the messages come from the one
    // request below.
    auto button = UIKit::make<LumoButton>(configuration);
    EXPECT_EQ(button->intrinsicContentSize(), (CGSize{36, 36}));
#ifndef NDEBUG
    // An exact list: one message for each dimension, width first, and no repeats. Assertions take
    // part in debug builds alone.
    EXPECT_EQ(recorder.messages(), (std::vector<std::string>{
                                       "minimumSize specified a width value of '20.0' which is too small",
                                       "minimumSize specified a height value of '24.0' which is too small",
                                   }));
#else
    // With NDEBUG defined nothing is reported, yet the size checked above is still 36 by 36.
    EXPECT_TRUE(recorder.messages().empty());
#endif
}

} // namespace
} // namespace LumoCore

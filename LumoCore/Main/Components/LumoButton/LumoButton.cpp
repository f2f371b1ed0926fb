/*
 * Keeps a button's views in step with one resolved layout state. Stores hold label, icon and
 * colours per control state; a setter or a control state change resolves them for the current
 * state, and setLayoutState passes a differing result to updateContent, which touches only the
 * views whose inputs changed. Sizing stores the content arrangement that layoutSubviews later
 * turns into frames, so both work from the same measurements. The static size calculation builds
 * its layout state through the same helper as a live button, without creating views.
 */
#include "LumoCore/Main/Components/LumoButton/LumoButton.hpp"

#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"
#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"
#include "LumoCore/Main/Utilities/UIGestureRecognizer+SingleTap.hpp"
#include "LumoCore/Main/Utilities/UITraitCollection+ContentSizeCategory.hpp"
#include "Platform/Foundation/System/ProcessInfo.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UILargeContentViewerInteraction.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIViewAnimationOptions.hpp"
#include "Platform/UIKit/View/UIViewAutoresizing.hpp"

#include <algorithm>

namespace LumoCore {

namespace {

using CoreGraphics::CGSize;

// The large content viewer exists from iOS 13 on; the code that sets it up or attaches its
// interaction asks here first.
bool hasLargeContentViewer() {
    return Foundation::ProcessInfo::processInfo().isOperatingSystemAtLeast({13, 0, 0});
}

// The label the drawing shows in a state: none while the label serves accessibility only.
std::optional<std::string> shownLabelIn(UIKit::UIControlState state, bool labelOnlyForAccessibility,
                                        const LumoControl::LabelStore& labels) {
    // Returning no label makes measuring, minimum size and insets treat the button as icon-only,
    // while the store keeps the text.
    if (labelOnlyForAccessibility) return std::nullopt;
    return labels.value(state);
}

// One control state's layout, built alike for a live button and for the class-level size.
LumoButton::LayoutState layoutStateIn(UIKit::UIControlState state, const LumoButton::BaseAppearance& base,
                                      bool labelOnlyForAccessibility, const LumoControl::LabelStore& labels,
                                      const LumoButton::IconStore& icons, const LumoButton::AppearanceStore& appearances,
                                      const UIKit::UITraitCollection& traits) {
    return LumoButton::LayoutState(base, shownLabelIn(state, labelOnlyForAccessibility, labels), icons.value(state),
                                   appearances.value(state), traits);
}

} // namespace

// The layout state starts without a label and with default traits, as setUp fills in both. The
// label store waits in initialLabel_ until then, because setting it goes through setLabel, which
// needs the base control set up.
LumoButton::LumoButton(const Configuration& configuration)
    : layoutState_(configuration.baseAppearance, std::nullopt, configuration.icon.value(UIKit::UIControlState::normal()),
                   configuration.appearance.value(UIKit::UIControlState::normal()), UIKit::UITraitCollection{}),
      useLabelOnlyForAccessibility_(configuration.useLabelOnlyForAccessibility),
      icon_(configuration.icon),
      appearance_(configuration.appearance),
      initialLabel_(configuration.label) {}

LumoButton::~LumoButton() = default;

// Must run once, before the button is used: it consumes initialLabel_, which holds a value only
// from construction until here. The subviews are added before the full update, which then fills
// them.
void LumoButton::setUp() {
    LumoControl::setUp();
    // Through the property, so that the accessibility label and the shown label follow it.
    LabelStore label = std::move(*initialLabel_);
    initialLabel_.reset();
    setLabel(std::move(label));

    // The border shows only where the state's border colour is not clear.
    backgroundView()->setClipsToBounds(true);
    backgroundView()->setBorderWidth(1);
    // The overlay lies inside the background view, so it is clipped to the same rounded corners.
    backgroundView()->addSubview(backgroundViewOverlay());
    contentView()->addSubview(labelView());
    contentView()->addSubview(iconView());

    // In place without the change rule: the full update below sets everything once.
    const UIKit::UIControlState current = state();
    layoutState_.label = shownLabel(current);
    layoutState_.traitCollection = measuringTraits();
    // Passing no old state makes each comparison in updateContent count as a change, so colours
    // and icon from the constructor reach the views too.
    updateContent(layoutState_, nullptr);

    if (hasLargeContentViewer()) {
        setScalesLargeContentImage(true);
        setShowsLargeContentViewer(true);
    }
}

// MARK: Views

const std::shared_ptr<UIKit::UIView>& LumoButton::backgroundViewOverlay() {
    if (!backgroundViewOverlay_) {
        backgroundViewOverlay_ = UIKit::make<UIKit::UIView>(backgroundView()->bounds());
        // The frame is taken from the background's bounds only at creation; the flexible width and
        // height keep the overlay covering it after later resizes.
        backgroundViewOverlay_->setAutoresizingMask(
            {UIKit::UIViewAutoresizing::flexibleWidth(), UIKit::UIViewAutoresizing::flexibleHeight()});
    }
    return backgroundViewOverlay_;
}

const std::shared_ptr<UIKit::UILabel>& LumoButton::labelView() {
    if (!labelView_) {
        labelView_ = makeLabelView();
        // Matches the layout state's measurement, which takes the label at unbounded width. A
        // label given less width stays on one line instead of wrapping.
        labelView_->setNumberOfLines(1);
    }
    return labelView_;
}

const std::shared_ptr<UIKit::UIImageView>& LumoButton::iconView() {
    if (!iconView_) iconView_ = makeIconView();
    return iconView_;
}

const std::shared_ptr<UIKit::UILargeContentViewerInteraction>& LumoButton::largeContentViewerInteraction() {
    if (!largeContentViewerInteraction_)
        largeContentViewerInteraction_ = std::make_shared<UIKit::UILargeContentViewerInteraction>();
    return largeContentViewerInteraction_;
}

std::shared_ptr<UIKit::UILabel> LumoButton::makeLabelView() const { return UIKit::make<UIKit::UILabel>(); }

std::shared_ptr<UIKit::UIImageView> LumoButton::makeIconView() const { return UIKit::make<UIKit::UIImageView>(); }

// MARK: Configuration and change rules

void LumoButton::applyConfiguration(const Configuration& configuration) {
    // Each step applies its own change rule, so one call can cause several updates. The
    // accessibility flag goes before the label, so that setLabel decides with the new flag;
    // otherwise a label meant for accessibility only could be shown first and removed afterwards.
    modifyLayoutState([&](LayoutState& state) { state.baseAppearance = configuration.baseAppearance; });
    setUseLabelOnlyForAccessibility(configuration.useLabelOnlyForAccessibility);
    setLabel(configuration.label);
    setIcon(configuration.icon);
    setAppearance(configuration.appearance);
}

void LumoButton::setLayoutState(LayoutState layoutState) {
    // Equal states end here, so a control state change that resolves to the same values causes no
    // invalidation and no view work.
    if (layoutState == layoutState_) return;
    // The new state is in place before the update runs, since the size methods read layoutState_
    // and not the argument of updateContent.
    LayoutState old = std::exchange(layoutState_, std::move(layoutState));
    updateContent(layoutState_, &old);
}

void LumoButton::setUseLabelOnlyForAccessibility(bool labelOnlyForAccessibility) {
    if (labelOnlyForAccessibility == useLabelOnlyForAccessibility_) return;
    // Set before the layout state is modified, because shownLabel reads this flag.
    useLabelOnlyForAccessibility_ = labelOnlyForAccessibility;
    modifyLayoutState([&](LayoutState& state) {
        state.label = shownLabel(this->state());
    });
}

void LumoButton::setLabel(LabelStore label) {
    const UIKit::UIControlState current = state();
    // Compared before the store is moved away. Only the current state's label matters for drawing;
    // the whole store is still passed on, as entries of other states may differ.
    const bool changed = this->label().value(current) != label.value(current);
    LumoControl::setLabel(std::move(label));
    if (useLabelOnlyForAccessibility_ || !changed) return;
    modifyLayoutState([&](LayoutState& state) { state.label = this->label().value(current); });
}

void LumoButton::setIcon(IconStore icon) {
    const UIKit::UIControlState current = state();
    const bool changed = icon_.value(current) != icon.value(current);
    // Stored before the layout state changes, because updateContent fetches the image through
    // iconImage, which reads icon_ and not the layout state.
    icon_ = std::move(icon);
    if (changed) modifyLayoutState([&](LayoutState& state) { state.icon = icon_.value(current); });
}

void LumoButton::setAppearance(AppearanceStore appearance) {
    const UIKit::UIControlState current = state();
    const bool changed = appearance_.value(current) != appearance.value(current);
    appearance_ = std::move(appearance);
    if (changed) modifyLayoutState([&](LayoutState& state) { state.appearance = appearance_.value(current); });
}

void LumoButton::setOverrideContentSizeCategory(UIKit::UIContentSizeCategory category) {
    if (category == overrideContentSizeCategory_) return;
    // measuringTraits and the interaction rule both read this field, so it has to change before
    // either runs.
    overrideContentSizeCategory_ = category;
    modifyLayoutState([&](LayoutState& state) { state.traitCollection = measuringTraits(); });
    addOrRemoveLargeContentViewerInteraction();
}

UIKit::UITraitCollection LumoButton::measuringTraits() const {
    return byOverridingContentSizeCategory(traitCollection(), overrideContentSizeCategory_);
}

// MARK: State

void LumoButton::controlStateDidChange(UIKit::UIControlState previous) {
    // Only leaving the highlighted state fades, over 0.2 seconds. Pressing down and other changes
    // apply at once, so the button answers a touch without delay.
    if (previous.contains(UIKit::UIControlState::highlighted()) && !isHighlighted()) {
        UIKit::UIView::transition(*this, 0.2, UIKit::UIViewAnimationOptions::transitionCrossDissolve(),
                                  [this] { stateDidChange(); });
    } else {
        stateDidChange();
    }
}

std::optional<std::string> LumoButton::shownLabel(UIKit::UIControlState state) const {
    return shownLabelIn(state, useLabelOnlyForAccessibility_, label());
}

void LumoButton::stateDidChange() {
    // Base appearance and traits are carried over from the present layout state, as they do not
    // depend on the control state; label, icon and colours are looked up anew.
    setLayoutState(layoutStateIn(state(), layoutState_.baseAppearance, useLabelOnlyForAccessibility_, label(), icon_,
                                 appearance_, layoutState_.traitCollection));
}

// MARK: Content

UIKit::UIImageRef LumoButton::iconImage() const {
    const std::optional<LumoIcon>& icon = icon_.value(state());
    return icon ? makeUIImage(*icon, std::nullopt) : nullptr;
}

// Brings the views in line with the state. With an old state only differing parts are set; with
// null everything is. A new field that affects drawing needs its own comparison here, or changes
// to it will not show.
void LumoButton::updateContent(const LayoutState& state, const LayoutState* old) {
    invalidatePreferredContentViewSize();

    if (const UIKit::NSDirectionalEdgeInsets insets = state.calculatePreferredContentViewInsets();
        insets != preferredContentViewInsets())
        setPreferredContentViewInsets(insets);

    // The tint is set separately below, so a change of icon colour alone does not rebuild the
    // image.
    if (!old || state.icon != old->icon) iconView()->setImage(iconImage());

    const Appearance& colors = state.appearance;
    // Text, style, colour and traits are all built into the attributed string, so a change in one
    // of them means making it again.
    if (!old || state.label != old->label || state.baseAppearance.textStyle != old->baseAppearance.textStyle ||
        colors.labelColor != old->appearance.labelColor || state.traitCollection != old->traitCollection) {
        if (state.hasLabel())
            labelView()->setAttributedText(makeNSAttributedString(*state.label, state.baseAppearance.textStyle,
                                                                  colors.labelColor, state.traitCollection));
        else
            labelView()->setAttributedText(std::nullopt);
    }

    if (!old || colors.backgroundColor != old->appearance.backgroundColor)
        backgroundView()->setBackgroundColor(makeUIColor(colors.backgroundColor));
    if (!old || colors.backgroundOverlayColor != old->appearance.backgroundOverlayColor)
        backgroundViewOverlay()->setBackgroundColor(makeUIColor(colors.backgroundOverlayColor));
    if (!old || colors.borderColor != old->appearance.borderColor)
        backgroundView()->setBorderColor(makeUIColor(colors.borderColor));
    if (!old || colors.iconColor != old->appearance.iconColor) iconView()->setTintColor(makeUIColor(colors.iconColor));
}

// MARK: Sizing and layout

CGSize LumoButton::preferredContentViewSize() const {
    // Also records the arrangement for layoutSubviews, although the method is const. Without icon
    // and label the record becomes empty and the base class supplies the size.
    contentArrangement_ = layoutState_.calculateContentArrangement();
    if (contentArrangement_) return contentArrangement_->calculatePreferredSize();
    return LumoControl::preferredContentViewSize();
}

CGSize LumoButton::minimumSize() const { return layoutState_.minimumSize(); }

void LumoButton::layoutSubviews() {
    LumoControl::layoutSubviews();

    // Worked out on each layout pass because a pill's radius follows the bounds: a height of 48 at
    // the origin gives 24.
    const CoreGraphics::CGFloat radius = layoutState_.baseAppearance.cornerStyle.value(bounds());
    if (radius != backgroundView()->cornerRadius()) backgroundView()->setCornerRadius(radius);

    // Without content the views keep their last frames; the update has emptied them.
    if (!contentArrangement_) return;
    const ContentArrangement::SubviewFrames frames =
        contentArrangement_->calculateSubviewFrames(contentView()->bounds(), effectiveUserInterfaceLayoutDirection());
    // A part the arrangement lacks is hidden and keeps its old frame; a part that has a frame is
    // shown again, which undoes an earlier hiding.
    const auto place = [](UIKit::UIView& view, const std::optional<CoreGraphics::CGRect>& frame) {
        if (!frame) {
            view.setHidden(true);
            return;
        }
        view.setFrame(*frame);
        view.setHidden(false);
    };
    place(*iconView(), frames.iconFrame);
    place(*labelView(), frames.labelFrame);
}

// Measures with the traits exactly as passed; a live button's content size override plays no part
// here.
CGSize LumoButton::preferredSize(const Configuration& configuration, const UIKit::UITraitCollection& traits,
                                 UIKit::UIControlState state) {
    const LayoutState layout =
        layoutStateIn(state, configuration.baseAppearance, configuration.useLabelOnlyForAccessibility,
                      configuration.label, configuration.icon, configuration.appearance, traits);
    const CGSize minimum = layout.minimumSize();
    const std::optional<ContentArrangement> arrangement = layout.calculateContentArrangement();
    if (!arrangement) return minimum;
    const CGSize content = arrangement->calculatePreferredSize();
    const UIKit::NSDirectionalEdgeInsets insets = layout.calculatePreferredContentViewInsets();
    // The minimum applies to the size with insets. Content of 92x24 with icon and label under
    // contextual insets gives 12 + 92 + 16 = 120 by 8 + 24 + 8 = 40; a minimum of 48x48 then makes
    // it 120x48.
    return {std::max(minimum.width, insets.leading + content.width + insets.trailing),
            std::max(minimum.height, insets.top + content.height + insets.bottom)};
}

// MARK: Environment

void LumoButton::traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) {
    LumoControl::traitCollectionDidChange(previous);
    // The override is applied again to the new traits, so an environment change does not displace
    // it.
    modifyLayoutState([&](LayoutState& state) { state.traitCollection = measuringTraits(); });
}

bool LumoButton::gestureRecognizerShouldBegin(UIKit::UIGestureRecognizer& recognizer) {
    // An enclosing view's single tap (a cell's selection) must not take the button's tap.
    if (recognizer.view().get() != this && recognizesSingleTap(recognizer)) return false;
    return LumoControl::gestureRecognizerShouldBegin(recognizer);
}

// MARK: Large content viewer

std::optional<std::string> LumoButton::largeContentTitle() const {
    if (std::optional<std::string> title = LumoControl::largeContentTitle()) return title;
    // Read from the store and not from the layout state, so a label kept for accessibility only
    // still serves as the title.
    return label().value(state());
}

std::shared_ptr<const UIKit::UIImage> LumoButton::largeContentImage() const {
    if (std::shared_ptr<const UIKit::UIImage> image = LumoControl::largeContentImage()) return image;
    return iconImage();
}

void LumoButton::addOrRemoveLargeContentViewerInteraction() {
    if (!hasLargeContentViewer()) return;
    const UIKit::UIContentSizeCategory category = overrideContentSizeCategory_;
    // Without an override, or with one in the accessibility range, the interaction is taken off; a
    // fixed smaller category gets it, since the button's text then does not grow with the user's
    // setting.
    if (category == UIKit::UIContentSizeCategory::unspecified || category.isAccessibilityCategory())
        removeInteraction(largeContentViewerInteraction());
    else
        addInteraction(largeContentViewerInteraction());
}

} // namespace LumoCore

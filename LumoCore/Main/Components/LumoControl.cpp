/*
 * Turns a control's preferred content size, insets, alignment and state into its intrinsic size,
 * the frames of its two subviews and its accessibility traits and label. Sizing and layout both
 * read the content size through one cache, which has to be dropped with
 * invalidatePreferredContentViewSize() when the content would measure differently. The state
 * setters compare the state before and after the platform's write, and a real change refreshes
 * accessibility before the subclass hook runs. The stored label source decides whether the
 * accessibility label follows the label for the current state or stays at a text given from
 * outside.
 */
#include "LumoCore/Main/Components/LumoControl.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/Text/DoubleDescription.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <algorithm>
#include <cmath>

namespace LumoCore {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// With interaction off, hit testing skips these views, so a touch on them lands on the control,
// which does the tracking.
std::shared_ptr<LumoView> makeNonInteractiveView() {
    auto view = UIKit::make<LumoView>();
    view->setUserInteractionEnabled(false);
    return view;
}

} // namespace

LumoControl::LumoControl()
    : UIControl(CGRect::zero()),
      backgroundView_(makeNonInteractiveView()),
      contentView_(makeNonInteractiveView()),
      label_(std::optional<std::string>()) {
    setIsAccessibilityElement(true);
    setAccessibilityTraits(UIKit::UIAccessibilityTraits::button());
    // High hugging on both axes keeps Auto Layout from stretching the control past its intrinsic
    // size unless a stronger constraint asks for it.
    setContentHuggingPriority(UIKit::UILayoutPriority::defaultHigh(), UIKit::UILayoutConstraintAxis::horizontal);
    setContentHuggingPriority(UIKit::UILayoutPriority::defaultHigh(), UIKit::UILayoutConstraintAxis::vertical);
}

LumoControl::~LumoControl() = default;

void LumoControl::setUp() {
    UIControl::setUp();
    // The content view above the background view.
    addSubview(backgroundView_);
    addSubview(contentView_);
}

// MARK: Stored properties

UIKit::NSDirectionalEdgeInsets LumoControl::preferredContentViewInsets() const { return preferredContentViewInsets_; }

void LumoControl::setPreferredContentViewInsets(const UIKit::NSDirectionalEdgeInsets& insets) {
    const UIKit::NSDirectionalEdgeInsets old = preferredContentViewInsets_;
    preferredContentViewInsets_ = UIKit::finiteOrZero(insets);
    // Compared after the clean-up: a NaN kept in the insets would never equal itself and would
    // make each write look like a change. The cached content size stays valid, since
    // calculateSize() adds the insets to it afterwards.
    if (preferredContentViewInsets_ != old) invalidateIntrinsicContentSize();
}

const LumoControl::LabelStore& LumoControl::label() const { return label_; }

void LumoControl::setLabel(LabelStore label) {
    const UIKit::UIControlState current = state();
    // Only the text for the current state matters here; a new text for another state is just
    // stored, and stateChanged() picks it up once that state arrives. The comparison has to come
    // before the move, which overwrites the old store.
    const bool changed = label_.value(current) != label.value(current);
    label_ = std::move(label);
    if (changed) updateAccessibilityConfigurationIfNeeded();
}

// MARK: Sizing

CGSize LumoControl::preferredContentViewSize() const { return {10, 10}; }

CGSize LumoControl::minimumSize() const { return absoluteMinimumSize; }

CGSize LumoControl::resolvedPreferredContentViewSize() const {
    // Measured on the first read after an invalidation and then kept, so that sizing and layout
    // work from the same measurement.
    if (!lastResolvedPreferredContentViewSize_) lastResolvedPreferredContentViewSize_ = preferredContentViewSize();
    return *lastResolvedPreferredContentViewSize_;
}

void LumoControl::invalidatePreferredContentViewSize() {
    // The cache goes first, so that a size read in answer to the calls below is measured anew.
    lastResolvedPreferredContentViewSize_.reset();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGSize LumoControl::calculateSize() const {
    const CGSize minimum = minimumSize();
#ifndef NDEBUG
    if (minimum.width < absoluteMinimumSize.width)
        Base::assertionFailure("minimumSize specified a width value of '" + Foundation::doubleDescription(minimum.width) +
                               "' which is too small");
    if (minimum.height < absoluteMinimumSize.height)
        Base::assertionFailure("minimumSize specified a height value of '" +
                               Foundation::doubleDescription(minimum.height) + "' which is too small");
#endif
    const CGSize preferred = resolvedPreferredContentViewSize();
    const UIKit::NSDirectionalEdgeInsets insets = preferredContentViewInsets();
    // For example, 10 x 10 content with insets of 16 leading, 16 trailing, 4 top and 4 bottom
    // gives 42 x 18; against a minimum of 32 x 32 the result is 42 x 32.
    const CGFloat width = preferred.width + (insets.leading + insets.trailing);
    const CGFloat height = preferred.height + (insets.top + insets.bottom);
    return {std::max(minimum.width, width), std::max(minimum.height, height)};
}

CGSize LumoControl::intrinsicContentSize() const { return calculateSize(); }

CGSize LumoControl::sizeThatFits(CGSize) const { return calculateSize(); }

// MARK: Layout

UIKit::UIEdgeInsets LumoControl::resolvedPreferredContentInsets() const {
    return UIKit::edgeInsets(preferredContentViewInsets(), effectiveUserInterfaceLayoutDirection());
}

// Bounds of 100 x 40 with insets of 10 left and 20 right leave an area from x 10 to 80. Content of
// 30 x 20 then gets x 10 for left, 50 for right and 30 for centre, while fill widens it to 70;
// centred vertically, its y is 10.
CGRect LumoControl::contentViewFrame(const CGRect& bounds) const {
    const UIKit::UIEdgeInsets insets = resolvedPreferredContentInsets();
    const CGSize preferred = resolvedPreferredContentViewSize();
    const CGRect area = UIKit::inset(bounds, insets);
    // Content larger than the area is cut down to it; otherwise right or centre alignment would
    // push it out over the insets.
    CGFloat width = std::min(preferred.width, area.width());
    CGFloat height = std::min(preferred.height, area.height());

    CGFloat x = 0;
    // The effective alignment already has leading and trailing resolved to left or right, which
    // leaves centre for the default case.
    switch (effectiveContentHorizontalAlignment()) {
    case ContentHorizontalAlignment::left:
        x = area.minX();
        break;
    case ContentHorizontalAlignment::right:
        x = area.maxX() - width;
        break;
    case ContentHorizontalAlignment::fill:
        x = area.minX();
        width = area.width();
        break;
    default:
        x = area.midX() - width / 2;
        break;
    }

    CGFloat y = 0;
    switch (contentVerticalAlignment()) {
    case ContentVerticalAlignment::top:
        y = area.minY();
        break;
    case ContentVerticalAlignment::bottom:
        y = area.maxY() - height;
        break;
    case ContentVerticalAlignment::fill:
        y = area.minY();
        height = area.height();
        break;
    default:
        y = area.midY() - height / 2;
        break;
    }
    return {x, y, width, height};
}

void LumoControl::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGRect bounds = this->bounds();
    if (const CGRect frame = backgroundViewFrame(bounds); frame != backgroundView_->frame()) backgroundView_->setFrame(frame);
    if (const CGRect frame = contentViewFrame(bounds); frame != contentView_->frame()) contentView_->setFrame(frame);
}

// MARK: State

void LumoControl::setEnabled(bool enabled) {
    // The state is derived from the platform's flags, so it has to be read before the write;
    // setting the same value again leaves it equal and nothing further runs.
    const UIKit::UIControlState previous = state();
    UIControl::setEnabled(enabled);
    if (state() != previous) stateChanged(previous);
}

void LumoControl::setHighlighted(bool highlighted) {
    const UIKit::UIControlState previous = state();
    UIControl::setHighlighted(highlighted);
    if (state() != previous) stateChanged(previous);
}

void LumoControl::setSelected(bool selected) {
    const UIKit::UIControlState previous = state();
    UIControl::setSelected(selected);
    if (state() != previous) stateChanged(previous);
}

void LumoControl::stateChanged(UIKit::UIControlState previous) {
    updateAccessibilityConfigurationIfNeeded();
    // state() is already the new one here, so an override compares it with previous to tell
    // entering a state from leaving it.
    controlStateDidChange(previous);
}

void LumoControl::controlStateDidChange(UIKit::UIControlState) {}

// MARK: Accessibility

void LumoControl::updateAccessibilityConfigurationIfNeeded() {
    updateAccessibilityTraitsIfNeeded();
    updateAccessibilityLabelIfNeeded();
}

void LumoControl::updateAccessibilityTraitsIfNeeded() {
    const UIKit::UIControlState current = state();
    // Starts from the traits already set, so that button and others added from outside survive;
    // only selected and notEnabled are rewritten from the state.
    UIKit::UIAccessibilityTraits traits = accessibilityTraits();
    const UIKit::UIAccessibilityTraits before = traits;
    if (current.contains(UIKit::UIControlState::selected()))
        traits.insert(UIKit::UIAccessibilityTraits::selected());
    else
        traits.remove(UIKit::UIAccessibilityTraits::selected());
    if (current.contains(UIKit::UIControlState::disabled()))
        traits.insert(UIKit::UIAccessibilityTraits::notEnabled());
    else
        traits.remove(UIKit::UIAccessibilityTraits::notEnabled());
    if (traits != before) setAccessibilityTraits(traits);
}

void LumoControl::updateAccessibilityLabelIfNeeded() {
    if (accessibilityLabelSource_.is<AccessibilityLabelSource::Manual>()) return;
    const std::optional<std::string>& current = label().value(state());
    // The qualified calls reach the platform's own label. The control's setAccessibilityLabel()
    // would pin the text as manual and end the following.
    if (current != UIView::accessibilityLabel()) UIView::setAccessibilityLabel(current);
}

void LumoControl::setAccessibilityLabel(std::optional<std::string> label) {
    setAccessibilityLabelSource(label ? AccessibilityLabelSource::manual(std::move(*label))
                                      : AccessibilityLabelSource::followLabel());
}

void LumoControl::setAccessibilityLabelSource(AccessibilityLabelSource source) {
    if (source == accessibilityLabelSource_) return;
    accessibilityLabelSource_ = std::move(source);
    // Going back to following writes the current text at once, because changes made while the
    // label was pinned were skipped.
    if (const auto* manual = accessibilityLabelSource_.as<AccessibilityLabelSource::Manual>())
        UIView::setAccessibilityLabel(manual->label);
    else
        UIView::setAccessibilityLabel(label().value(state()));
}

} // namespace LumoCore

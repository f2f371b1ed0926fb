#pragma once

#include "LumoCore/Main/Components/AccessibilityLabelSource.hpp"
#include "LumoCore/Main/Components/LumoView.hpp"
#include "LumoCore/Main/Utilities/LumoControlStateStore.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Geometry/NSDirectionalEdgeInsets.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace LumoCore {

// The base of the design system's controls: a background view filling the bounds and, above it,
// a content view placed by the content alignment and the layout direction. The control sizes
// itself from the content's preferred size plus insets, never below its minimum size, and keeps
// its accessibility traits (selected, not enabled) and label in step with its state. Made with
// UIKit::make<T>(); main thread only.
//
// Subclassing. These are virtual for a subclass to replace:
// - preferredContentViewSize(): the content's size (10 x 10 by default). It is read at most once
//   between invalidations, and from const contexts (sizing), so a subclass that stores what it
//   measured keeps it in a mutable member. Call invalidatePreferredContentViewSize() whenever what
//   it would return changes.
// - minimumSize(): the smallest size of the whole control; never below absoluteMinimumSize in
//   either dimension (a debug build asserts).
// - label() / setLabel(), preferredContentViewInsets() / setPreferredContentViewInsets(): an
//   override of a setter calls the base's first, so that the base's change rule runs, then adds
//   its own; the modify functions go through the virtual read and write.
// - invalidatePreferredContentViewSize(), the enabled, highlighted and selected setters,
//   layoutSubviews(), intrinsicContentSize(), sizeThatFits() and setAccessibilityLabel(): an
//   override calls the base.
// Everything else (the frames, the cache, the accessibility updates) is the base's own.
class LumoControl : public UIKit::UIControl {
public:
    using LabelStore = LumoControlStateStore<std::optional<std::string>>;

    static constexpr CoreGraphics::CGSize absoluteMinimumSize{32, 32};

    LumoControl();
    ~LumoControl() override;

    const std::shared_ptr<LumoView>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<LumoView>& contentView() const { return contentView_; }

    // Space between the bounds and the content view. A change invalidates the intrinsic size. A
    // component that is not a finite number is stored as 0.
    virtual UIKit::NSDirectionalEdgeInsets preferredContentViewInsets() const;
    virtual void setPreferredContentViewInsets(const UIKit::NSDirectionalEdgeInsets& insets);
    template <class Change>
    void modifyPreferredContentViewInsets(Change&& change) {
        UIKit::NSDirectionalEdgeInsets insets = preferredContentViewInsets();
        std::forward<Change>(change)(insets);
        setPreferredContentViewInsets(insets);
    }

    // The label text per state; the accessibility label follows it unless one is set from outside.
    virtual const LabelStore& label() const;
    virtual void setLabel(LabelStore label);
    template <class Change>
    void modifyLabel(Change&& change) {
        LabelStore store = label();
        std::forward<Change>(change)(store);
        setLabel(std::move(store));
    }

    virtual CoreGraphics::CGSize preferredContentViewSize() const;
    virtual CoreGraphics::CGSize minimumSize() const;
    // Drops the cached preferred content size, invalidates the intrinsic size and asks for layout.
    virtual void invalidatePreferredContentViewSize();

    // The new value goes to the platform first; a real change updates the accessibility traits
    // and label.
    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;

    // Background view = bounds, content view by the content frame rule; each written only when it
    // changes.
    void layoutSubviews() override;
    // Both: the larger of the minimum and the preferred content size plus insets, per dimension.
    // The proposed size is ignored.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;

    // A text pins the accessibility label; none makes it follow the label for the current state.
    void setAccessibilityLabel(std::optional<std::string> label) override;

protected:
    void setUp() override;
    // After enabled, highlighted or selected really changed, once the accessibility traits and
    // label follow the new state.
    virtual void controlStateDidChange(UIKit::UIControlState previous);

private:
    using AccessibilityLabelSource = detail::AccessibilityLabelSource;

    static CoreGraphics::CGRect backgroundViewFrame(const CoreGraphics::CGRect& bounds) { return bounds; }
    void stateChanged(UIKit::UIControlState previous);
    CoreGraphics::CGRect contentViewFrame(const CoreGraphics::CGRect& bounds) const;
    CoreGraphics::CGSize calculateSize() const;
    // Leading and trailing as left and right for the effective layout direction.
    UIKit::UIEdgeInsets resolvedPreferredContentInsets() const;
    CoreGraphics::CGSize resolvedPreferredContentViewSize() const;

    void updateAccessibilityConfigurationIfNeeded();
    void updateAccessibilityTraitsIfNeeded();
    void updateAccessibilityLabelIfNeeded();
    void setAccessibilityLabelSource(AccessibilityLabelSource source);

    const std::shared_ptr<LumoView> backgroundView_;
    const std::shared_ptr<LumoView> contentView_;
    UIKit::NSDirectionalEdgeInsets preferredContentViewInsets_;
    LabelStore label_;
    mutable std::optional<CoreGraphics::CGSize> lastResolvedPreferredContentViewSize_;
    AccessibilityLabelSource accessibilityLabelSource_ = AccessibilityLabelSource::followLabel();
};

} // namespace LumoCore

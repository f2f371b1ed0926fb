#pragma once

#include "LumoCore/Main/Components/LumoButton/Appearance.hpp"
#include "LumoCore/Main/Components/LumoButton/BaseAppearance.hpp"
#include "LumoCore/Main/Components/LumoButton/Configuration.hpp"
#include "LumoCore/Main/Components/LumoButton/ContentArrangement.hpp"
#include "LumoCore/Main/Components/LumoButton/ContentInsetStyle.hpp"
#include "LumoCore/Main/Components/LumoButton/CornerStyle.hpp"
#include "LumoCore/Main/Components/LumoButton/LayoutState.hpp"
#include "LumoCore/Main/Components/LumoControl.hpp"
#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "LumoCore/Main/Utilities/LumoControlStateStore.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Controls/UIControlState.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace UIKit {
class UIGestureRecognizer;
class UIImageView;
class UILabel;
class UILargeContentViewerInteraction;
class UIView;
} // namespace UIKit

namespace LumoCore {

// The design system's button: an optional icon and an optional one-line label in the content
// view, the current state's colours on the background view, rounded corners and an overlay colour
// above the background (the pressed tint of the presets). Every change of configuration, control
// state or traits becomes a new layoutState(), and only the view properties whose inputs changed
// are written. Made with UIKit::make<LumoButton>(configuration); main thread only.
//
// The accessibility label follows the label for the current state (LumoControl); the label and
// icon views are only the drawing. Single-tap recognizers of other views (an enclosing cell) do
// not begin for a touch on the button.
class LumoButton : public LumoControl {
public:
    using Appearance = LumoButtonTypes::Appearance;
    using BaseAppearance = LumoButtonTypes::BaseAppearance;
    using ContentInsetStyle = LumoButtonTypes::ContentInsetStyle;
    using CornerStyle = LumoButtonTypes::CornerStyle;
    using Configuration = LumoButtonTypes::Configuration;
    using LayoutState = LumoButtonTypes::LayoutState;
    using ContentArrangement = LumoButtonTypes::ContentArrangement;

    using IconStore = LumoControlStateStore<std::optional<LumoIcon>>;
    using AppearanceStore = LumoControlStateStore<Appearance>;

    explicit LumoButton(const Configuration& configuration);
    ~LumoButton() override;

    // Takes every field of the configuration through its property, so that each change rule runs
    // and only what differs is updated.
    void applyConfiguration(const Configuration& configuration);

    // The size a button with this configuration has in the state, without making one: the same
    // layout model, measured in the traits as given. Unlike a live button it does not check the
    // minimum against absoluteMinimumSize, and with neither icon nor label it is the minimum.
    static CoreGraphics::CGSize preferredSize(const Configuration& configuration,
                                              const UIKit::UITraitCollection& traits, UIKit::UIControlState state);

    // The views of the drawing, each made on first read.
    const std::shared_ptr<UIKit::UIView>& backgroundViewOverlay();
    const std::shared_ptr<UIKit::UILabel>& labelView();
    const std::shared_ptr<UIKit::UIImageView>& iconView();
    const std::shared_ptr<UIKit::UILargeContentViewerInteraction>& largeContentViewerInteraction();

    // The resolved inputs of the current state. A write that differs runs the content update.
    const LayoutState& layoutState() const { return layoutState_; }
    void setLayoutState(LayoutState layoutState);
    template <class Change>
    void modifyLayoutState(Change&& change) {
        LayoutState state = layoutState_;
        std::forward<Change>(change)(state);
        setLayoutState(std::move(state));
    }

    // What the last measurement arranged; layout places icon and label by it.
    const std::optional<ContentArrangement>& contentArrangement() const { return contentArrangement_; }
    void setContentArrangement(std::optional<ContentArrangement> arrangement) {
        contentArrangement_ = std::move(arrangement);
    }

    // When on, the label texts are never shown; they still give the accessibility label and the
    // large content title.
    bool useLabelOnlyForAccessibility() const { return useLabelOnlyForAccessibility_; }
    void setUseLabelOnlyForAccessibility(bool labelOnlyForAccessibility);

    const IconStore& icon() const { return icon_; }
    void setIcon(IconStore icon);
    template <class Change>
    void modifyIcon(Change&& change) {
        IconStore store = icon_;
        std::forward<Change>(change)(store);
        setIcon(std::move(store));
    }

    const AppearanceStore& appearance() const { return appearance_; }
    void setAppearance(AppearanceStore appearance);
    template <class Change>
    void modifyAppearance(Change&& change) {
        AppearanceStore store = appearance_;
        std::forward<Change>(change)(store);
        setAppearance(std::move(store));
    }

    // When set, text and icon are measured in this category instead of the environment's; any
    // category but unspecified and the accessibility ones adds the large content viewer.
    UIKit::UIContentSizeCategory overrideContentSizeCategory() const { return overrideContentSizeCategory_; }
    void setOverrideContentSizeCategory(UIKit::UIContentSizeCategory category);

    void setLabel(LabelStore label) override;

    CoreGraphics::CGSize preferredContentViewSize() const override;
    CoreGraphics::CGSize minimumSize() const override;

    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) override;
    bool gestureRecognizerShouldBegin(UIKit::UIGestureRecognizer& recognizer) override;

    // A title or image set here wins; otherwise the label and the icon image of the current state.
    std::optional<std::string> largeContentTitle() const override;
    std::shared_ptr<const UIKit::UIImage> largeContentImage() const override;

protected:
    // Becoming highlighted shows at once; the release fades back in a 0.2-second cross dissolve.
    void controlStateDidChange(UIKit::UIControlState previous) override;
    void setUp() override;

    // The label and icon views, made once on first read; a subclass may make its own kind. The
    // button configures what it gets (one line of text, the tint, the frames).
    virtual std::shared_ptr<UIKit::UILabel> makeLabelView() const;
    virtual std::shared_ptr<UIKit::UIImageView> makeIconView() const;

private:
    // The label the drawing shows in a state: none while the label serves accessibility only.
    std::optional<std::string> shownLabel(UIKit::UIControlState state) const;
    void stateDidChange();
    // `old` absent: every part counts as changed.
    void updateContent(const LayoutState& state, const LayoutState* old);
    void addOrRemoveLargeContentViewerInteraction();
    UIKit::UITraitCollection measuringTraits() const;
    UIKit::UIImageRef iconImage() const;

    std::shared_ptr<UIKit::UIView> backgroundViewOverlay_;
    std::shared_ptr<UIKit::UILabel> labelView_;
    std::shared_ptr<UIKit::UIImageView> iconView_;
    LayoutState layoutState_;
    // Refreshed whenever the base reads the preferred content size, which it does from const
    // sizing code.
    mutable std::optional<ContentArrangement> contentArrangement_;
    std::shared_ptr<UIKit::UILargeContentViewerInteraction> largeContentViewerInteraction_;
    bool useLabelOnlyForAccessibility_;
    IconStore icon_;
    AppearanceStore appearance_;
    UIKit::UIContentSizeCategory overrideContentSizeCategory_ = UIKit::UIContentSizeCategory::unspecified;
    // The configuration's labels, held until set-up assigns them through setLabel.
    std::optional<LabelStore> initialLabel_;
};

} // namespace LumoCore

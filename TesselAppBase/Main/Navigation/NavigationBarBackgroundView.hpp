#pragma once

#include "Platform/UIKit/View/UIView.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundViewStyle.hpp"

#include <memory>
#include <optional>

namespace UIKit {
class CAGradientLayer;
}

namespace TesselAppBase {

// One navigation-bar background in one of the four styles: an opaque view with a soft shadow
// below the bar, a dark fade from the top, or a fade of the screen's background behind the status
// bar (or nothing, for clear). Sized by constraints; the view itself is clear and does not clip,
// so the shadow shows below it. Made with UIKit::make<NavigationBarBackgroundView>(style).
class NavigationBarBackgroundView : public UIKit::UIView {
public:
    using Style = NavigationBarBackgroundViewStyle;

    explicit NavigationBarBackgroundView(Style style);

    Style style() const { return style_; }
    // A change of value shows the new style; writing the same value does nothing.
    virtual void setStyle(Style style);

    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) override;

protected:
    void setUp() override;

private:
    void commonInit();
    void addComponents();
    void layoutComponents();
    void updateStyle();
    void updateColorLayers();

    Style style_;
    std::shared_ptr<UIKit::UIView> defaultView_;
    std::shared_ptr<UIKit::CAGradientLayer> gradientLayer_;
    std::shared_ptr<UIKit::CAGradientLayer> statusBarDimmingLayer_;
};

} // namespace TesselAppBase

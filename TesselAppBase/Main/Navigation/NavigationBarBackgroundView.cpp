/*
 * Shows one of several looks by stacking three prepared parts and changing only their opacity or
 * hidden flag, so a style switch builds nothing new. Setup creates the parts, pins the opaque one
 * with constraints, then applies the first style and colours. Later, setStyle repeats the style
 * step alone, while a trait change repeats both.
 */
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundView.hpp"

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/NSLayoutConstraint+Edges.hpp"

#include <vector>

namespace TesselAppBase {

namespace detail {

// Both heights are measured from the view's top and ignore its own height. In a view 88 points
// tall the gradient runs 12 points past the bottom edge.
constexpr CoreGraphics::CGFloat gradientHeight = 100;
constexpr CoreGraphics::CGFloat statusBarDimmingHeight = 50;
// Multiplies with the colour's own alpha: black at 0.3 shown at 0.5 gives 0.15 at the very top.
constexpr float gradientOpacity = 0.5F;

} // namespace detail

NavigationBarBackgroundView::NavigationBarBackgroundView(Style style)
    : UIKit::UIView(CoreGraphics::CGRect::zero()), style_(style) {}

// The parts are built here and not in the constructor because updateStyle calls
// shared_from_this(), which needs an owning shared_ptr to exist already.
void NavigationBarBackgroundView::setUp() {
    UIKit::UIView::setUp();
    commonInit();
}

void NavigationBarBackgroundView::setStyle(Style style) {
    if (style == style_) return;
    style_ = style;
    updateStyle();
}

void NavigationBarBackgroundView::commonInit() {
    setBackgroundColor(UIKit::UIColor::clear());
    layer().setMasksToBounds(false);

    defaultView_ = UIKit::make<UIKit::UIView>();
    defaultView_->setBackgroundColor(LumoCore::UIColor::lumo(LumoCore::LumoColor::secondaryBackground()));
    defaultView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    defaultView_->setClipsToBounds(false);
    defaultView_->setAlpha(0);
    UIKit::CALayer& shadow = defaultView_->layer();
    shadow.setShadowColor(UIKit::UIColor::black()->cgColor());
    shadow.setShadowOffset({0, 4});
    shadow.setShadowOpacity(0.04F);
    shadow.setShadowRadius(4);

    gradientLayer_ = std::make_shared<UIKit::CAGradientLayer>();
    gradientLayer_->setColors(std::vector<UIKit::CGColorRef>{UIKit::UIColor::white(0, 0.3)->cgColor(),
                                                             UIKit::UIColor::white(0, 0)->cgColor()});
    gradientLayer_->setLocations(std::vector<double>{0, 1});
    gradientLayer_->setOpacity(0);

    statusBarDimmingLayer_ = std::make_shared<UIKit::CAGradientLayer>();
    // Pairs one to one with the four alphas in updateColorLayers. Over 50 points the fade is solid
    // down to 10, at 0.3 by 30 and gone at 50.
    statusBarDimmingLayer_->setLocations(std::vector<double>{0, 0.2, 0.6, 1.0});
    statusBarDimmingLayer_->setHidden(true);

    addComponents();
    layoutComponents();
}

void NavigationBarBackgroundView::addComponents() {
    // The opaque view goes in first so that both gradient layers draw above it.
    addSubview(defaultView_);
    layer().addSublayer(statusBarDimmingLayer_);
    layer().addSublayer(gradientLayer_);
}

void NavigationBarBackgroundView::layoutComponents() {
    UIKit::NSLayoutConstraint::activate(edgeConstraints(*defaultView_, *this));
    updateStyle();
    updateColorLayers();
}

void NavigationBarBackgroundView::layoutSubviews() {
    UIKit::UIView::layoutSubviews();
    // Layers take no part in Auto Layout, so their width has to be copied again on every layout
    // pass.
    const CoreGraphics::CGFloat width = layer().bounds().size.width;
    gradientLayer_->setFrame({0, 0, width, detail::gradientHeight});
    statusBarDimmingLayer_->setFrame({0, 0, width, detail::statusBarDimmingHeight});
}

void NavigationBarBackgroundView::traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) {
    UIKit::UIView::traitCollectionDidChange(previous);
    updateStyle();
    updateColorLayers();
}

void NavigationBarBackgroundView::updateStyle() {
    // The dimmer is revealed before the animation but hidden only in its completion. Going from
    // statusBarDimmed to opaque, it therefore stays visible until the opaque view has reached full
    // alpha.
    if (!style_.isStatusBarDimmerHidden()) statusBarDimmingLayer_->setHidden(false);
    const Style style = style_;
    UIKit::UIView::animate(0, [this, style] {
        defaultView_->setAlpha(style.isDefaultViewHidden() ? 0 : 1);
        gradientLayer_->setOpacity(style.isGradientHidden() ? 0 : detail::gradientOpacity);
    }, [weak = std::weak_ptr<UIKit::UIView>(std::static_pointer_cast<UIKit::UIView>(shared_from_this()))](bool) {
        // The style current when the animation ends decides, not the one that started it.
        const auto view = std::static_pointer_cast<NavigationBarBackgroundView>(weak.lock());
        if (view) view->statusBarDimmingLayer_->setHidden(view->style_.isStatusBarDimmerHidden());
    });
}

void NavigationBarBackgroundView::updateColorLayers() {
    // Resolved for this view's traits, so an appearance change recolours the fade.
    const UIKit::UIColorRef background =
        LumoCore::makeUIColor(LumoCore::LumoColor::primaryBackground())->resolvedColor(traitCollection());
    std::vector<UIKit::CGColorRef> colors;
    // A CGColor is a fixed value that does not follow appearance changes, which is why
    // traitCollectionDidChange has to run this method again.
    for (const CoreGraphics::CGFloat alpha : {1.0, 1.0, 0.3, 0.0}) colors.push_back(background->withAlphaComponent(alpha)->cgColor());
    statusBarDimmingLayer_->setColors(std::move(colors));
    const bool dark = traitCollection().userInterfaceStyle == UIKit::UIUserInterfaceStyle::dark;
    defaultView_->layer().setShadowColor((dark ? UIKit::UIColor::white() : UIKit::UIColor::black())->cgColor());
}

} // namespace TesselAppBase

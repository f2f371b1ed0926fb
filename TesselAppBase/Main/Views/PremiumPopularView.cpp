/*
 * Builds a fixed badge from a stack view holding a label and an icon. The constructor sets the
 * stack's margins and the text, while setUp() styles the background, adds the parts and ties the
 * stack to the badge's edges. The icon is made on the way, when addComponents() first asks for it.
 */
#include "TesselAppBase/Main/Views/PremiumPopularView.hpp"

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Components/LumoLabel.hpp"
#include "LumoCore/Main/Components/LumoVectorView.hpp"
#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Geometry/NSDirectionalEdgeInsets.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/StackView/UIStackView.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/NSLayoutConstraint+Edges.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIStackView+Utils.hpp"
#include "TesselResources/Main/R.hpp"

#include <optional>

namespace TesselAppBase {

namespace detail {

constexpr CoreGraphics::CGFloat popularBadgeCornerRadius = 4;
// Just the leading side is inset. Leading follows the reading direction, so the 6 points move to
// the right side in a right-to-left layout.
constexpr UIKit::NSDirectionalEdgeInsets popularBadgeContentMargins{.top = 0, .leading = 6, .bottom = 0, .trailing = 0};
constexpr LumoCore::LumoColor popularBadgeTextColor{LumoCore::LumoColor::StaticColor(0x4A4A4AFF)};

// Made once on first use and shared by all badges.
const UIKit::UIColorRef& popularBadgeBackgroundColor() {
    static const UIKit::UIColorRef color = UIKit::UIColor::white()->withAlphaComponent(0.85);
    return color;
}

} // namespace detail

// The stack's axis is left at UIStackView's default, horizontal, which puts the text and the icon
// side by side.
PremiumPopularView::PremiumPopularView(const CoreGraphics::CGRect& frame)
    : UIKit::UIView(frame),
      contentStackView_(UIKit::make<UIKit::UIStackView>()),
      label_(UIKit::make<LumoCore::LumoLabel>(LumoCore::LumoTextStyle::title14Semibold(), detail::popularBadgeTextColor,
                                              std::nullopt)) {
    contentStackView_->setDirectionalLayoutMargins(detail::popularBadgeContentMargins);
    contentStackView_->setLayoutMarginsRelativeArrangement(true);
    contentStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    label_->setText(TesselResources::R::string::localizable::search_results_popular_recipe_text());
}

PremiumPopularView::~PremiumPopularView() = default;

// addComponents() has to run before layoutComponents(), since the edge constraints need the stack
// to be inside this view when they are activated.
void PremiumPopularView::setUp() {
    UIKit::UIView::setUp();
    setBackgroundColor(detail::popularBadgeBackgroundColor());
    layer().setCornerRadius(detail::popularBadgeCornerRadius);
    setClipsToBounds(true);
    addComponents();
    // When the badge is too narrow the text gives way, never the icon.
    iconView()->setContentCompressionResistancePriority(UIKit::UILayoutPriority::required(),
                                                        UIKit::UILayoutConstraintAxis::horizontal);
    layoutComponents();
}

// Returns the same view on each call, so the compression priority set in setUp() applies to the
// very icon that was added to the stack.
const std::shared_ptr<LumoCore::LumoVectorView>& PremiumPopularView::iconView() {
    if (!iconView_) {
        iconView_ = UIKit::make<LumoCore::LumoVectorView>(TesselResources::R::image::premium_rank());
        iconView_->setTargetIconSize(LumoCore::LumoIcon::Size::regular());
    }
    return iconView_;
}

void PremiumPopularView::addComponents() {
    addSubview(contentStackView_);
    addArrangedSubviews(*contentStackView_, {label_, iconView()});
}

// These constraints are the badge's link to its content: they let the stack's fitting size,
// margins included, set the badge's size, and they squeeze the stack when the badge is made
// narrower.
void PremiumPopularView::layoutComponents() {
    UIKit::NSLayoutConstraint::activate(edgeConstraints(*contentStackView_, *this));
}

} // namespace TesselAppBase

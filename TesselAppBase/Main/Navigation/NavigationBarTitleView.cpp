/*
 * Shows a title in one label that spans the view's width and sits at its vertical centre. The
 * constructor creates and fills the label, setUp adds and pins it, and later opacity changes go to
 * the label alone.
 */
#include "TesselAppBase/Main/Navigation/NavigationBarTitleView.hpp"

#include "LumoCore/Main/Components/LumoLabel.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIContentSizeCategory+Default.hpp"

#include <optional>
#include <utility>

namespace TesselAppBase {

NavigationBarTitleView::NavigationBarTitleView(const std::string& title, UIKit::UIColorRef titleTextColor)
    : UIKit::UIView(CoreGraphics::CGRect::zero()),
      // Bar titles keep the standard text size whatever the user chose.
      titleLabel_(UIKit::make<LumoCore::LumoLabel>(
          LumoCore::LumoTextStyle::title18Semibold(), std::nullopt,
          UIContentSizeCategory::defaultTraits())) {
    // Left on, this would add constraints from the label's frame that conflict with those in
    // layoutComponents.
    titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    titleLabel_->setText(title);
    // Colours the whole title; it also unbinds the style, which is harmless as the text never
    // changes again.
    titleLabel_->setTextColor(std::move(titleTextColor));
}

NavigationBarTitleView::~NavigationBarTitleView() = default;

void NavigationBarTitleView::setUp() {
    UIKit::UIView::setUp();
    addComponents();
    layoutComponents();
}

void NavigationBarTitleView::addComponents() { addSubview(titleLabel_); }

void NavigationBarTitleView::layoutComponents() {
    // With no top, bottom or height constraint the label keeps its natural height: 22 points in a
    // 44-point view leaves 11 above and below.
    UIKit::NSLayoutConstraint::activate({
        titleLabel_->leadingAnchor()->constraintEqualTo(leadingAnchor()),
        titleLabel_->trailingAnchor()->constraintEqualTo(trailingAnchor()),
        titleLabel_->centerYAnchor()->constraintEqualTo(centerYAnchor()),
    });
}

CoreGraphics::CGFloat NavigationBarTitleView::contentAlpha() const { return titleLabel_->alpha(); }

void NavigationBarTitleView::setContentAlpha(CoreGraphics::CGFloat alpha) { titleLabel_->setAlpha(alpha); }

void NavigationBarTitleView::willMoveToSuperview(const std::shared_ptr<UIKit::UIView>& newSuperview) {
    UIKit::UIView::willMoveToSuperview(newSuperview);
    // The size is taken once. After filling a 200 by 44 superview the frame is no longer zero, so
    // a later removal or move to another superview leaves it alone.
    if (frame() == CoreGraphics::CGRect::zero()) {
        setFrame(newSuperview ? newSuperview->bounds() : CoreGraphics::CGRect::zero());
    }
}

} // namespace TesselAppBase

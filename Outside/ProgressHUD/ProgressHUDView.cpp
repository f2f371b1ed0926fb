/*
 * Builds and drives a fading spinner overlay. setUp creates the bezel and spinner that show, hide
 * and layoutSubviews use without a null check, so it must run first. shown_ changes at once, while
 * a fade's completion comes later and reads it to decide whether hiding still holds.
 */
#include "Outside/ProgressHUD/ProgressHUDView.hpp"

#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/Make.hpp"

namespace ProgressHUD {

ProgressHUDView::ProgressHUDView(const CoreGraphics::CGRect& frame) : UIView(frame) {}

ProgressHUDView::~ProgressHUDView() = default;

void ProgressHUDView::setUp() {
    UIView::setUp();
    setAutoresizingMask(UIKit::UIViewAutoresizing::flexibleWidth() | UIKit::UIViewAutoresizing::flexibleHeight());
    setBackgroundColor(UIKit::UIColor::clear());
    setOpaque(false);
    // Matches shown_, which starts false; the first show raises the alpha from 0.
    setAlpha(0);

    bezelView_ = UIKit::make<BezelView>();
    bezelView_->layer().setCornerRadius(5);
    indicator_ = UIKit::make<UIKit::UIActivityIndicatorView>(UIKit::UIActivityIndicatorView::Style::large);
    bezelView_->addSubview(indicator_);
    addSubview(bezelView_);
}

std::shared_ptr<ProgressHUDView> ProgressHUDView::showHUDAddedTo(const std::shared_ptr<UIKit::UIView>& view,
                                                                 bool animated) {
    // With no view the HUD gets an empty frame and no superview, but is still shown and returned.
    auto hud = UIKit::make<ProgressHUDView>(view ? view->bounds() : CoreGraphics::CGRect{});
    hud->setRemoveFromSuperViewOnHide(true);
    if (view) view->addSubview(hud);
    hud->show(animated);
    return hud;
}

void ProgressHUDView::show(bool animated) {
    shown_ = true;
    indicator_->startAnimating();
    setNeedsLayout();
    if (animated) {
        UIView::animate(animationDuration, [this] { setAlpha(1); });
    } else {
        UIView::performWithoutAnimation([this] { setAlpha(1); });
    }
}

void ProgressHUDView::hide(bool animated) {
    if (!shown_) return;
    // Cleared before the fade starts, because the completion tests it: a show in between sets it
    // back and didHide is skipped.
    shown_ = false;
    if (!animated) {
        UIView::performWithoutAnimation([this] { setAlpha(0); });
        didHide();
        return;
    }
    // Held weakly, so a pending completion does not keep a released HUD alive.
    std::weak_ptr<UIKit::UIResponder> weak = weak_from_this();
    UIView::animate(
        animationDuration, [this] { setAlpha(0); },
        [weak](bool) {
            // Also when the fade was cut short (the HUD left its window), unless it was shown again.
            auto self = std::static_pointer_cast<ProgressHUDView>(weak.lock());
            if (self && !self->shown_) self->didHide();
        });
}

void ProgressHUDView::didHide() {
    indicator_->stopAnimating();
    if (removeFromSuperViewOnHide_) removeFromSuperview();
}

void ProgressHUDView::layoutSubviews() {
    UIView::layoutSubviews();
    const CoreGraphics::CGSize spinner = indicator_->intrinsicContentSize();
    const CoreGraphics::CGSize size{spinner.width + 2 * margin, spinner.height + 2 * margin};
    const CoreGraphics::CGRect area = bounds();
    // The bounds' origin is added because it need not be zero. A 40 by 40 spinner gives an 80 by
    // 80 bezel, placed at (120, 200) in a 320 by 480 area.
    bezelView_->setFrame({{area.origin.x + (area.size.width - size.width) / 2,
                           area.origin.y + (area.size.height - size.height) / 2},
                          size});
    // In the bezel's own coordinates, so the margin alone places it.
    indicator_->setFrame({{margin, margin}, spinner});
}

} // namespace ProgressHUD

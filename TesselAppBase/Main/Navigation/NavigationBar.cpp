/*
 * Draws the bar's background in views of its own and slides between two backgrounds along with a
 * push or pop. The resting background sits in a container behind the bar's content; during a
 * transition a second one joins it with the new style. beginTransition() places the incoming view
 * beside the bar, the coordinator's animation moves both, and completeTransition() hands the style
 * to the resting view and removes the other. When no slide can run, setStyleAtOnce() applies the
 * style directly.
 */
#include "TesselAppBase/Main/Navigation/NavigationBar.hpp"

#include "Platform/UIKit/Animation/CATransaction.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinator.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/NSLayoutConstraint+Edges.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/NSLayoutConstraint+Priority.hpp"

#include <algorithm>

namespace TesselAppBase {

namespace detail {

// Required minus one, so that a bar squeezed to nothing never breaks a required constraint.
constexpr UIKit::UILayoutPriority backgroundBottomPriority{999};

} // namespace detail

NavigationBar::NavigationBar() = default;

NavigationBar::NavigationBar(const CoreGraphics::CGRect& frame) : UIKit::UINavigationBar(frame) {}

void NavigationBar::setUp() {
    UIKit::UINavigationBar::setUp();
    commonInit();
}

// The order matters: the constraints link the bar, the container and the background, which must
// share a view hierarchy before activation.
void NavigationBar::commonInit() {
    addComponents();
    layoutComponents();
}

const std::shared_ptr<UIKit::UIView>& NavigationBar::backgroundContainerView() {
    if (!backgroundContainerView_) {
        backgroundContainerView_ = UIKit::make<UIKit::UIView>();
        backgroundContainerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Touches pass through to the bar's own content, and the negative z position draws the
        // container behind its sibling layers whatever their subview order.
        backgroundContainerView_->setUserInteractionEnabled(false);
        backgroundContainerView_->layer().setZPosition(-1);
    }
    return backgroundContainerView_;
}

const std::shared_ptr<NavigationBarBackgroundView>& NavigationBar::backgroundView() {
    if (!backgroundView_) {
        backgroundView_ = UIKit::make<NavigationBarBackgroundView>(Style::opaque);
        backgroundView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return backgroundView_;
}

// Created at the first transition and then reused; the style given here is replaced in
// beginTransition() before the view slides in.
const std::shared_ptr<NavigationBarBackgroundView>& NavigationBar::transitionBackgroundView() {
    if (!transitionBackgroundView_) {
        transitionBackgroundView_ = UIKit::make<NavigationBarBackgroundView>(Style::opaque);
        transitionBackgroundView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return transitionBackgroundView_;
}

// Kept in a field because layoutSubviews() adjusts its constant later.
const std::shared_ptr<UIKit::NSLayoutConstraint>& NavigationBar::backgroundViewTopConstraint() {
    if (!backgroundViewTopConstraint_) {
        backgroundViewTopConstraint_ = backgroundContainerView()->topAnchor()->constraintEqualTo(topAnchor());
    }
    return backgroundViewTopConstraint_;
}

void NavigationBar::addComponents() {
    insertSubview(backgroundContainerView(), 0);
    backgroundContainerView()->addSubview(backgroundView());
}

void NavigationBar::layoutComponents() {
    const auto& container = backgroundContainerView();
    const auto& background = backgroundView();
    UIKit::NSLayoutConstraint::activate({
        backgroundViewTopConstraint(),
        container->leadingAnchor()->constraintEqualTo(leadingAnchor()),
        setting(container->bottomAnchor()->constraintEqualTo(bottomAnchor()), detail::backgroundBottomPriority),
        container->trailingAnchor()->constraintEqualTo(trailingAnchor()),
        background->topAnchor()->constraintEqualTo(container->topAnchor()),
        background->leadingAnchor()->constraintEqualTo(container->leadingAnchor()),
        setting(background->bottomAnchor()->constraintEqualTo(container->bottomAnchor()), detail::backgroundBottomPriority),
        background->trailingAnchor()->constraintEqualTo(container->trailingAnchor()),
    });
}

void NavigationBar::layoutSubviews() {
    UIKit::UINavigationBar::layoutSubviews();
    sendSubviewToBack(backgroundContainerView());
    // Up to the top of the superview, behind the status bar, wherever the bar sits.
    const CoreGraphics::CGFloat top = -frame().origin.y;
    // Written only on a change, since setting a constant can request another layout pass from
    // inside this one. A bar at y 47 gets -47.
    if (backgroundViewTopConstraint()->constant() != top) backgroundViewTopConstraint()->setConstant(top);
}

// A "position" animation on the layer means the bar itself is on the move; beginTransition() then
// declines to slide the backgrounds.
bool NavigationBar::isAnimatingPosition() const {
    const std::vector<std::string> keys = layer().animationKeys();
    return std::find(keys.begin(), keys.end(), "position") != keys.end();
}

bool NavigationBar::isRightToLeft() const {
    return userInterfaceLayoutDirection(semanticContentAttribute()) == UIKit::UIUserInterfaceLayoutDirection::rightToLeft;
}

// A push brings the new background in from the trailing edge and a pop from the leading one. If no
// slide starts, the style is set directly.
void NavigationBar::pushNewBackground(Style style, bool animated, const Coordinator& coordinator) {
    if (!beginTransition(style, animated, coordinator, Edge::trailing)) setStyleAtOnce(style);
}

void NavigationBar::popToBackgroundWith(Style style, bool animated, const Coordinator& coordinator) {
    if (!beginTransition(style, animated, coordinator, Edge::leading)) setStyleAtOnce(style);
}

// Reads the field rather than the lazy accessor, so that asking does not create the view.
bool NavigationBar::isInTransition() const {
    return transitionBackgroundView_ && transitionBackgroundView_->superview() != nullptr;
}

void NavigationBar::setStyleAtOnce(Style style) {
    // Mid-slide the incoming background is the one that stays, and the completion keeps its style:
    // a screen that changes its look while it comes in gets that look when the slide ends.
    if (isInTransition()) {
        transitionBackgroundView()->setStyle(style);
    } else {
        backgroundView()->setStyle(style);
    }
}

// Returns true only if the slide was queued; on false the caller still has to apply the style
// itself.
bool NavigationBar::beginTransition(Style style, bool animated, const Coordinator& coordinator, Edge incomingFrom) {
    if (!coordinator || !animated || isAnimatingPosition()) return false;
    prepareTransitionBackground();
    const auto& incoming = transitionBackgroundView();
    incoming->setStyle(style);
    move(*incoming, incomingFrom);
    const Edge outgoingTo = incomingFrom == Edge::trailing ? Edge::leading : Edge::trailing;
    // The blocks hold the bar weakly, so a pending transition does not keep it alive.
    // shared_from_this() requires the bar to be owned by a shared_ptr.
    const std::weak_ptr<NavigationBar> weak = std::static_pointer_cast<NavigationBar>(shared_from_this());
    const bool queued = coordinator->animateAlongsideTransition(
        std::static_pointer_cast<UIKit::UIView>(shared_from_this()),
        [weak, outgoingTo](UIKit::UIViewControllerTransitionCoordinator::Context) {
            if (const auto bar = weak.lock()) {
                bar->move(*bar->backgroundView(), outgoingTo);
                bar->move(*bar->transitionBackgroundView(), std::nullopt);
            }
        },
        [weak](UIKit::UIViewControllerTransitionCoordinator::Context context) {
            if (const auto bar = weak.lock()) bar->completeTransition(context);
        });
    // The incoming view must be gone before false is returned: setStyleAtOnce() would otherwise
    // see a transition and style that view instead of the resting one.
    if (!queued) {
        // The transition has already ended: nothing will slide, so the style changes at once.
        move(*incoming, std::nullopt);
        incoming->removeFromSuperview();
    }
    return queued;
}

void NavigationBar::prepareTransitionBackground() {
    const auto& container = backgroundContainerView();
    const auto& incoming = transitionBackgroundView();
    // Added after the resting background, so the incoming one is drawn above it.
    container->addSubview(incoming);
    UIKit::NSLayoutConstraint::activate(edgeConstraints(*incoming, *container));
    // The incoming background needs its final frame before it is moved aside by its width.
    setNeedsLayout();
    layoutIfNeeded();
}

// Shifts the view by its own width beyond the given edge, or back into place without one. At a
// width of 390, trailing means +390 in a left-to-right layout and -390 in a right-to-left one.
void NavigationBar::move(UIKit::UIView& view, std::optional<Edge> outBeyond) const {
    if (!outBeyond) {
        view.setTransform(CoreGraphics::CGAffineTransform::identity());
        return;
    }
    const CoreGraphics::CGFloat width = view.frame().size.width;
    const CoreGraphics::CGFloat towardsTrailing = isRightToLeft() ? -width : width;
    const CoreGraphics::CGFloat dx = *outBeyond == Edge::trailing ? towardsTrailing : -towardsTrailing;
    view.setTransform(CoreGraphics::CGAffineTransform::makeTranslation(dx, 0));
}

// A cancelled transition keeps the old style; either way the resting background returns to its
// place and the incoming one leaves.
void NavigationBar::completeTransition(const UIKit::UIViewControllerTransitionCoordinatorContext& context) {
    if (!context.isCancelled()) {
        UIKit::CATransaction::begin();
        // Without this, layer changes made by the new style could animate implicitly after the
        // slide has ended.
        UIKit::CATransaction::setDisableActions(true);
        backgroundView()->setStyle(transitionBackgroundView()->style());
        UIKit::CATransaction::commit();
    }
    // Comes after the style change, so the resting view returns already looking like the incoming
    // one it replaces.
    move(*backgroundView(), std::nullopt);
    transitionBackgroundView()->removeFromSuperview();
}

} // namespace TesselAppBase

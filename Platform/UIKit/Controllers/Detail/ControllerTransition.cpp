/*
 * Runs one transition between two controllers, serving as the context for its animator and as the
 * coordinator for its participants. start() runs the animator, either freely or tied to a driver
 * whose fraction an interaction sets; finishing or cancelling the interaction releases the driver.
 * Whichever way it goes, completeTransition() is the single end, and ended_ lets it take effect
 * once. Blocks given through animate() wait in alongside_ until the animation runs, and their
 * completions wait for the end.
 */
#include "Platform/UIKit/Controllers/Detail/ControllerTransition.hpp"

#include "Platform/UIKit/Animation/Detail/AnimationContext.hpp"
#include "Platform/UIKit/Animation/Detail/AnimationDriver.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerAnimatedTransitioning.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerInteractiveTransitioning.hpp"
#include "Platform/UIKit/QuartzCore/CACurrentMediaTime.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <algorithm>
#include <utility>

namespace UIKit::detail {

ControllerTransition::ControllerTransition(Key, Setup setup)
    : setup_(std::move(setup)), interactive_(setup_.interactionController && setup_.animated) {}

ControllerTransition::~ControllerTransition() = default;

// Participants hold the transition weakly, so until start() the caller's pointer is what keeps it
// alive.
std::shared_ptr<ControllerTransition> ControllerTransition::make(Setup setup) {
    auto transition = std::make_shared<ControllerTransition>(Key{}, std::move(setup));
    for (const auto& participant : transition->setup_.participants) {
        if (participant) participant->transition_ = transition;
    }
    return transition;
}

double ControllerTransition::transitionDuration() const {
    // Zero also makes runAlongside() apply its blocks without animation.
    if (!setup_.animated || !setup_.animator) return 0;
    // The animator's answer may depend on the context; it is asked with this one.
    auto self = std::const_pointer_cast<ControllerTransition>(shared_from_this());
    return setup_.animator->transitionDuration(self);
}

std::shared_ptr<UIViewController> ControllerTransition::viewController(UITransitionContextViewControllerKey key) const {
    return key == UITransitionContextViewControllerKey::from ? setup_.from : setup_.to;
}

std::shared_ptr<UIView> ControllerTransition::view(UITransitionContextViewKey key) const {
    return key == UITransitionContextViewKey::from ? setup_.fromView : setup_.toView;
}

CoreGraphics::CGRect ControllerTransition::initialFrame(const std::shared_ptr<UIViewController>& controller) const {
    // The null test keeps a null argument from matching a missing from-controller.
    if (controller && controller == setup_.from) return setup_.fromInitialFrame;
    if (controller && controller == setup_.to) return setup_.toInitialFrame;
    return CoreGraphics::CGRect::zero();
}

CoreGraphics::CGRect ControllerTransition::finalFrame(const std::shared_ptr<UIViewController>& controller) const {
    if (controller && controller == setup_.from) return setup_.fromFinalFrame;
    if (controller && controller == setup_.to) return setup_.toFinalFrame;
    return CoreGraphics::CGRect::zero();
}

void ControllerTransition::start() {
    if (started_) return;
    started_ = true;
    // Keeps the transition alive while it runs, even if the caller drops it; completeTransition()
    // lets go. The local copy covers a transition that ends within this call.
    selfHold_ = shared_from_this();
    const auto keep = selfHold_;
    if (interactive_) {
        // The animation runs now, held at the interaction's fraction until it ends.
        driver_ = std::make_shared<AnimationDriver>(transitionDuration());
        AnimationContext::runDriven(driver_, [this] { runAnimation(); });
        // The animator may have completed the transition already, and then there is nothing left
        // to interact with.
        if (!ended_) setup_.interactionController->startInteractiveTransition(keep);
        return;
    }
    runAnimation();
}

void ControllerTransition::runAnimation() {
    // Both start() and the end of an interaction come here; the animator must run only once.
    if (animationRunning_ || ended_) return;
    animationRunning_ = true;
    // Taken before the animator runs, since runAlongside() measures the time left from it.
    animationStart_ = CACurrentMediaTime();
    const auto keep = shared_from_this();
    if (setup_.animator) {
        setup_.animator->animateTransition(keep);
    }
    // Blocks given before the animation ran join it now; a transition that ended inside
    // animateTransition (one without animation) ran them before its completions.
    if (!ended_) runAlongside(std::exchange(alongside_, {}));
    // Without an animator nobody else would report the end.
    if (!setup_.animator) completeTransition(!cancelled_);
}

void ControllerTransition::runAlongside(std::vector<Block> blocks) {
    if (blocks.empty()) return;
    Context context = *this;
    const auto run = [&] {
        for (const auto& block : blocks) {
            if (block) block(context);
        }
    };
    if (driver_ && !driver_->hasEnded()) {
        // On the interaction's time: the whole duration, wherever the finger is.
        AnimationContext::runDriven(driver_, [&] { UIView::animate(driver_->duration(), run); });
        return;
    }
    // A block joining late ends together with the main animation: given 0.1 s into a 0.35 s
    // transition, it animates for 0.25 s.
    const double remaining = std::max(0.0, transitionDuration() - (CACurrentMediaTime() - animationStart_));
    if (!setup_.animated || remaining <= 0) {
        UIView::performWithoutAnimation(run);
    } else {
        UIView::animate(remaining, run);
    }
}

void ControllerTransition::updateInteractiveTransition(double percentComplete) {
    if (!interactive_) return;
    // Values outside the range are pinned, so 1.4 counts as 1. The fraction is recorded even when
    // there is no driver yet.
    percentComplete_ = std::clamp(percentComplete, 0.0, 1.0);
    if (driver_) driver_->setFraction(percentComplete_);
}

double ControllerTransition::completionSpeed() const {
    const double speed = setup_.interactionController ? setup_.interactionController->completionSpeed() : 1;
    // Zero, negative and NaN speeds all fall back to 1, so the driver gets a positive speed.
    return speed > 0 ? speed : 1;
}

void ControllerTransition::finishInteractiveTransition() {
    if (!interactive_) return;
    // Cleared first, so a second finish, a later cancel or a late progress update is ignored.
    interactive_ = false;
    percentComplete_ = 1;
    if (driver_) driver_->finish(completionSpeed());
    // Returns at once if start() already ran the animation; it has work only when the interaction
    // ended before that.
    runAnimation();
}

void ControllerTransition::cancelInteractiveTransition() {
    if (!interactive_) return;
    interactive_ = false;
    // Set before the driver is cancelled and the animation run, because runAnimation() reads it to
    // choose the outcome.
    cancelled_ = true;
    if (driver_) driver_->cancel(completionSpeed());
    runAnimation();
}

void ControllerTransition::completeTransition(bool didComplete) {
    if (ended_) return;
    // A block given before a transition without animation ran, runs before its end.
    if (!alongside_.empty()) runAlongside(std::exchange(alongside_, {}));
    // From here animate() refuses new blocks and a second completion returns early, also when a
    // callback below makes the call.
    ended_ = true;
    interactive_ = false;
    // An animator can report failure without a cancelled interaction. An earlier cancellation is
    // not undone by a true didComplete.
    if (!didComplete) cancelled_ = true;
    const auto keep = shared_from_this();
    Context context = *this;
    // Taken out before the call, so it runs once and whatever it captured is released afterwards.
    if (auto willEnd = std::exchange(setup_.willEnd, nullptr)) willEnd(didComplete);
    for (const auto& completion : std::exchange(completions_, {})) {
        if (completion) completion(context);
    }
    for (const auto& participant : setup_.participants) {
        // A callback above may have started another transition on the same controller; that newer
        // one must stay.
        if (participant && participant->transition_.lock() == keep) participant->transition_.reset();
    }
    // Runs after the participants are detached, so a transition it starts on them is not cleared
    // by this one.
    if (auto didEnd = std::exchange(setup_.didEnd, nullptr)) didEnd(didComplete);
    if (setup_.animator) setup_.animator->animationEnded(didComplete);
    selfHold_.reset();
}

// Returns false once the transition has ended, and then neither block is kept or run.
bool ControllerTransition::animate(Block alongside, Block completion) {
    if (ended_) return false;
    if (completion) completions_.push_back(std::move(completion));
    if (alongside) {
        // While the animation runs the block joins it at once; before that it is queued for
        // runAnimation().
        if (animationRunning_) {
            runAlongside({std::move(alongside)});
        } else {
            alongside_.push_back(std::move(alongside));
        }
    }
    return true;
}

// The view is not used; the block is treated just as in animate().
bool ControllerTransition::animateAlongsideTransition(const std::shared_ptr<UIView>&, Block alongside, Block completion) {
    return animate(std::move(alongside), std::move(completion));
}

} // namespace UIKit::detail

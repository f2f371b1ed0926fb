/*
 * Translates UIView's static animation calls into AnimationContext calls. The forms that start an
 * animation fill a Parameters object, whose kind tells the context how to treat the changes, and
 * pass it to run() with the two closures. Fields that a form doesn't set keep their defaults.
 * addKeyframe and performWithoutAnimation start nothing of their own and go straight to the
 * context.
 */
#include "Platform/UIKit/Animation/Detail/AnimationContext.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <utility>

// UIView's animation members, on the animation layer.
namespace UIKit {

using detail::AnimationContext;

void UIView::animate(double duration, std::function<void()> animations, std::function<void(bool)> completion) {
    // The short form is the full one with no delay and default options.
    animate(duration, 0, AnimationOptions(), std::move(animations), std::move(completion));
}

void UIView::animate(double duration, double delay, AnimationOptions options, std::function<void()> animations,
                     std::function<void(bool)> completion) {
    AnimationContext::Parameters parameters;
    parameters.duration = duration;
    parameters.delay = delay;
    parameters.options = options;
    AnimationContext::run(parameters, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, CoreGraphics::CGFloat usingSpringWithDamping,
                     CoreGraphics::CGFloat initialSpringVelocity, AnimationOptions options,
                     std::function<void()> animations, std::function<void(bool)> completion) {
    AnimationContext::Parameters parameters;
    // The kind must be set along with the damping and velocity, or the context would see a plain
    // animation.
    parameters.kind = AnimationContext::Kind::spring;
    parameters.duration = duration;
    parameters.delay = delay;
    parameters.options = options;
    parameters.dampingRatio = usingSpringWithDamping;
    parameters.initialVelocity = initialSpringVelocity;
    AnimationContext::run(parameters, animations, std::move(completion));
}

void UIView::transition(UIView& with, double duration, AnimationOptions options, std::function<void()> animations,
                        std::function<void(bool)> completion) {
    AnimationContext::Parameters parameters;
    parameters.kind = AnimationContext::Kind::transition;
    parameters.duration = duration;
    parameters.options = options;
    // Only the address is kept in the parameters; this call doesn't extend the view's life.
    parameters.transitionView = &with;
    AnimationContext::run(parameters, animations, std::move(completion));
}

void UIView::animateKeyframes(double duration, double delay, KeyframeAnimationOptions options,
                              std::function<void()> animations, std::function<void(bool)> completion) {
    AnimationContext::Parameters parameters;
    parameters.kind = AnimationContext::Kind::keyframes;
    parameters.duration = duration;
    parameters.delay = delay;
    // Keyframe options have their own type and field; the plain options stay at their default.
    parameters.keyframeOptions = options;
    AnimationContext::run(parameters, animations, std::move(completion));
}

// Meant to be called inside the animations closure of animateKeyframes. Both times are fractions
// of its whole duration: with 2 seconds, a start of 0.25 and a length of 0.5 cover 0.5 s to 1.5 s.
void UIView::addKeyframe(double relativeStartTime, double relativeDuration, std::function<void()> animations) {
    AnimationContext::runKeyframe(relativeStartTime, relativeDuration, animations);
}

void UIView::performWithoutAnimation(const std::function<void()>& actions) {
    AnimationContext::runWithoutAnimation(actions);
}

} // namespace UIKit

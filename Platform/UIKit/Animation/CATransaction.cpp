/*
 * Forwards each call to AnimationContext, which holds the stack of transactions, so that explicit
 * transactions, implicit actions and view animation blocks share one state. Nothing is kept here;
 * the thread check and the clamping of durations happen behind these calls.
 */
#include "Platform/UIKit/Animation/CATransaction.hpp"

#include "Platform/UIKit/Animation/Detail/AnimationContext.hpp"

#include <utility>

namespace UIKit {

using detail::AnimationContext;

void CATransaction::begin() { AnimationContext::beginTransaction(); }
void CATransaction::commit() { AnimationContext::commitTransaction(); }
bool CATransaction::disableActions() { return AnimationContext::disableActions(); }
void CATransaction::setDisableActions(bool disable) { AnimationContext::setDisableActions(disable); }
double CATransaction::animationDuration() { return AnimationContext::animationDuration(); }
void CATransaction::setAnimationDuration(double duration) { AnimationContext::setAnimationDuration(duration); }
void CATransaction::setCompletionBlock(std::function<void()> completion) {
    AnimationContext::setCompletionBlock(std::move(completion));
}

} // namespace UIKit

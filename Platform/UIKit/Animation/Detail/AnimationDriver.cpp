/*
 * Keeps a position in seconds, set by hand at first and later computed from the media clock on
 * each time() call, so nothing ticks in between. The phase only moves forward, from held to
 * running to ended, and the first finish or cancel settles the direction. Both go through run(),
 * which records the trip and queues end() for its arrival.
 */
#include "Platform/UIKit/Animation/Detail/AnimationDriver.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/UIKit/QuartzCore/CACurrentMediaTime.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace UIKit::detail {

AnimationDriver::AnimationDriver(double duration) : duration_(std::isfinite(duration) && duration > 0 ? duration : 0) {}

double AnimationDriver::time() const {
    switch (phase_) {
    case Phase::held: return heldTime_;
    case Phase::ended: return runTo_;
    case Phase::running: break;
    }
    const double travelled = (CACurrentMediaTime() - runStart_) * speed_;
    // Clamped because end() may come late. With duration 2 held at fraction 0.5, cancel(2) starts
    // from 1; after 0.25 s it has travelled 0.5 and reads 0.5.
    return runTo_ >= runFrom_ ? std::min(runTo_, runFrom_ + travelled) : std::max(runTo_, runFrom_ - travelled);
}

void AnimationDriver::setFraction(double fraction) {
    if (phase_ != Phase::held) return;
    // Non-finite input, even positive infinity, becomes 0 first, since clamp would let NaN
    // through.
    heldTime_ = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0) * duration_;
}

void AnimationDriver::finish(double speed) { run(duration_, speed); }

void AnimationDriver::cancel(double speed) { run(0, speed); }

void AnimationDriver::run(double target, double speed) {
    if (phase_ != Phase::held) return;
    phase_ = Phase::running;
    runFrom_ = heldTime_;
    runTo_ = target;
    runStart_ = CACurrentMediaTime();
    speed_ = std::isfinite(speed) && speed > 0 ? speed : 1;
    const double seconds = std::fabs(runTo_ - runFrom_) / speed_;
    // The captured pointer keeps the driver alive until it ends, so a shared_ptr must already own
    // it. A trip of zero length also ends through the queue.
    Dispatch::DispatchQueue::main().asyncAfter(Dispatch::DispatchTime::now() + seconds,
                                               [self = shared_from_this()] { self->end(); });
}

void AnimationDriver::end() {
    if (phase_ == Phase::ended) return;
    // Set before the actions run, so whenEnded called from one of them doesn't append to the list.
    phase_ = Phase::ended;
    animations_.clear();
    // An action may add another; it runs at once then.
    for (auto& action : std::exchange(endActions_, {})) {
        if (action) action();
    }
}

void AnimationDriver::hold(const std::shared_ptr<const CAAnimation>& animation) {
    if (animation && phase_ != Phase::ended) animations_.push_back(animation);
}

bool AnimationDriver::holds(const CAAnimation& animation) const {
    // An expired entry locks to null and matches nothing, even if its address is reused.
    return std::any_of(animations_.begin(), animations_.end(),
                       [&](const std::weak_ptr<const CAAnimation>& held) { return held.lock().get() == &animation; });
}

void AnimationDriver::whenEnded(std::function<void()> action) {
    if (!action) return;
    if (phase_ == Phase::ended) {
        action();
        return;
    }
    endActions_.push_back(std::move(action));
}

} // namespace UIKit::detail

#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace UIKit {
class CAAnimation;
}

namespace UIKit::detail {

// The time of the animations of an interactive transition. While a person drives it, it holds
// them at a fraction of its duration; finish() runs them on from there to the end and cancel()
// back to the start, on the dispatch clock, at the given speed. Then they end (finished) and the
// callbacks given to whenEnded run. The animations begun inside AnimationContext::runDriven join
// it, and what they show is read at its time, linearly: the fraction of a drag is the fraction
// of the change shown. Main thread only.
class AnimationDriver : public std::enable_shared_from_this<AnimationDriver> {
public:
    explicit AnimationDriver(double duration);
    AnimationDriver(const AnimationDriver&) = delete;
    AnimationDriver& operator=(const AnimationDriver&) = delete;

    double duration() const { return duration_; }
    // Seconds into the animations, now: 0 at the start, duration() at the end.
    double time() const;
    // Ignored once it runs (or ended). Clamped to 0...1.
    void setFraction(double fraction);
    // From where it is, to the end or back to the start; a speed of 0 or less counts as 1.
    void finish(double speed);
    void cancel(double speed);
    bool hasEnded() const { return phase_ == Phase::ended; }

    void hold(const std::shared_ptr<const CAAnimation>& animation);
    bool holds(const CAAnimation& animation) const;
    // Runs at the end, in the order given; at once when it has ended.
    void whenEnded(std::function<void()> action);

private:
    enum class Phase { held, running, ended };

    void run(double target, double speed);
    void end();

    double duration_;
    Phase phase_ = Phase::held;
    double heldTime_ = 0;
    // While running: from where, towards where, since when, how fast.
    double runFrom_ = 0;
    double runTo_ = 0;
    double runStart_ = 0;
    double speed_ = 1;
    std::vector<std::weak_ptr<const CAAnimation>> animations_;
    std::vector<std::function<void()>> endActions_;
};

} // namespace UIKit::detail

#pragma once

#include <cstddef>
#include <functional>

namespace UIKit::detail {

// One completion waiting for the animations that joined it: a view animation block's, or a
// transaction's completion block. It is posted to the main queue once the group is sealed (no more
// animations join) and every joined animation has stopped, with whether all of them finished;
// on the next turn when none joined.
class AnimationGroup {
public:
    explicit AnimationGroup(std::function<void(bool finished)> completion) : completion_(std::move(completion)) {}
    AnimationGroup(const AnimationGroup&) = delete;
    AnimationGroup& operator=(const AnimationGroup&) = delete;

    void join() { ++running_; }
    void stopped(bool finished);
    void seal();

private:
    void postIfDone();

    std::function<void(bool)> completion_;
    size_t running_ = 0;
    bool finished_ = true;
    bool sealed_ = false;
};

} // namespace UIKit::detail

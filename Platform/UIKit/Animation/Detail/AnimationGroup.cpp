#include "Platform/UIKit/Animation/Detail/AnimationGroup.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <utility>

namespace UIKit::detail {

void AnimationGroup::stopped(bool finished) {
    if (running_ == 0) return;
    --running_;
    if (!finished) finished_ = false;
    postIfDone();
}

void AnimationGroup::seal() {
    sealed_ = true;
    postIfDone();
}

void AnimationGroup::postIfDone() {
    if (!sealed_ || running_ != 0 || !completion_) return;
    // Never from inside a layer setter or a removal: the caller's code runs on a turn of its own.
    Dispatch::DispatchQueue::main().async(
        [completion = std::exchange(completion_, nullptr), finished = finished_] { completion(finished); });
}

} // namespace UIKit::detail

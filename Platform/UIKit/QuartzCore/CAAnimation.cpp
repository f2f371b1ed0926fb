#include "Platform/UIKit/QuartzCore/CAAnimation.hpp"

#include <utility>

namespace UIKit {

void CAAnimation::didStop(bool finished) {
    if (stopped_) return;
    stopped_ = true;
    // The handler may drop the last reference to this animation's owner; move it out first.
    if (auto handler = std::exchange(stopHandler_, nullptr)) handler(finished);
}

} // namespace UIKit

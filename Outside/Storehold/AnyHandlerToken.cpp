#include "Outside/Storehold/AnyHandlerToken.hpp"

namespace Storehold {

AnyHandlerToken::~AnyHandlerToken() {
    invalidate();
}

void AnyHandlerToken::invalidate() {
    std::function<void()> action;
    {
        std::lock_guard lock(mutex_);
        if (invalidated_) return;
        invalidated_ = true;
        action.swap(action_);
    }
    // Outside the lock: the action may end other observations, or drop the last reference to
    // something that holds this token.
    if (action) action();
}

bool AnyHandlerToken::isInvalidated() const {
    std::lock_guard lock(mutex_);
    return invalidated_;
}

} // namespace Storehold

#pragma once

#include "Outside/Storehold/HandlerToken.hpp"

#include <functional>
#include <mutex>

namespace Storehold {

// A token made from an action: the first invalidate(), or the release of the token when it was
// never invalidated, runs the action once; later calls do nothing. Safe to invalidate from any
// thread, also from inside the action of another token.
class AnyHandlerToken final : public HandlerToken {
public:
    explicit AnyHandlerToken(std::function<void()> action) : action_(std::move(action)) {}
    ~AnyHandlerToken() override;

    void invalidate() override;
    bool isInvalidated() const;

private:
    mutable std::mutex mutex_;
    std::function<void()> action_;
    bool invalidated_ = false;
};

} // namespace Storehold

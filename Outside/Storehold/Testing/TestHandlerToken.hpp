#pragma once

#include "Outside/Storehold/Detail/TestHandlerSignature.hpp"
#include "Outside/Storehold/HandlerToken.hpp"

#include <atomic>
#include <functional>

namespace Storehold {

// A token that test doubles keep in place of a real observation: it holds the handler it was made
// from as `action`, which a test calls to fire the observation. Invalidating it only counts the
// calls (the action stays callable); releasing it does nothing. Owned by std::shared_ptr.
//
//   TestHandlerToken<std::optional<Entityset::PrivateUser>>   action: void(std::optional<PrivateUser>)
//   TestHandlerToken<void>                                    action: void()
//   TestHandlerToken<void(std::int64_t, bool)>                action: void(std::int64_t, bool)
//   TestHandlerToken<Value, Return>                           action: Return(Value)
template <class Value = void, class Return = void>
class TestHandlerToken final : public HandlerToken {
public:
    using Action = std::function<typename detail::TestHandlerSignature<Value, Return>::type>;

    explicit TestHandlerToken(Action action) : action(std::move(action)) {}

    const Action action;

    void invalidate() override { invalidations_.fetch_add(1, std::memory_order_relaxed); }

    bool isInvalidated() const { return invalidationCount() > 0; }
    int invalidationCount() const { return invalidations_.load(std::memory_order_relaxed); }

private:
    std::atomic<int> invalidations_{0};
};

} // namespace Storehold

/*
 * Holds a list of handlers and delivers each non-empty report to them on the main queue. Adding a
 * handler gives back a token whose action holds only weak references, so a token keeps neither the
 * list nor its handler alive. Posting copies the list under the mutex and runs the handlers later
 * without it, so a handler can add or end observations without deadlock.
 */
#pragma once

#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Storehold::detail {

// The observers of a store that reports its own per-write changes: each report goes to the main
// queue, after the write that made it, to the observers whose token is still live then.
template <class Changes>
class ChangeObservers {
public:
    using Handler = std::function<void(const Changes&)>;

    std::shared_ptr<HandlerToken> add(Handler handler) {
        auto observer = std::make_shared<Observer>(std::move(handler));
        {
            std::lock_guard lock(state_->mutex);
            state_->observers.push_back(observer);
        }
        return std::make_shared<AnyHandlerToken>([state = std::weak_ptr(state_), weak = std::weak_ptr(observer)] {
            const auto ending = weak.lock();
            if (!ending) return;
            // The flag is cleared before the erase because a report already queued holds its own
            // reference to the observer and would still call it.
            ending->active.store(false);
            if (const auto shared = state.lock()) {
                std::lock_guard lock(shared->mutex);
                std::erase(shared->observers, ending);
            }
        });
    }

    void post(Changes changes) const {
        if (changes.empty()) return;
        std::vector<std::shared_ptr<Observer>> observers;
        {
            std::lock_guard lock(state_->mutex);
            // An observer added after this copy does not get this report.
            observers = state_->observers;
        }
        if (observers.empty()) return;
        Dispatch::DispatchQueue::main().async([observers = std::move(observers), changes = std::move(changes)] {
            for (const auto& observer : observers)
                if (observer->active.load()) observer->handler(changes);
        });
    }

private:
    struct Observer {
        explicit Observer(Handler handler) : handler(std::move(handler)) {}
        Handler handler;
        // Atomic because a token may end on one thread while the main queue reads the flag.
        std::atomic<bool> active{true};
    };
    struct State {
        std::mutex mutex;
        std::vector<std::shared_ptr<Observer>> observers;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace Storehold::detail

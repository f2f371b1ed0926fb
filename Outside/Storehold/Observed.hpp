#pragma once

#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "Outside/Storehold/HandlerToken.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Storehold {

// An observable value. Every write, of an equal value too, calls each registered observer
// synchronously on the writing thread with the new value first and the previous one second;
// registering calls nothing. Observers are called outside the value's lock, so an observer may
// read or write the value, register observers or invalidate tokens. Writes from several threads
// at once are each delivered, in no guaranteed order among them.
//
// Kept as a member by its owner; tokens outlive it safely.
template <class T>
class Observed {
public:
    using Handler = std::function<void(const T& newValue, const T& oldValue)>;

    explicit Observed(T initialValue = T{}) : state_(std::make_shared<State>(std::move(initialValue))) {}
    Observed(const Observed&) = delete;
    Observed& operator=(const Observed&) = delete;

    T value() const {
        std::lock_guard lock(state_->mutex);
        return state_->value;
    }

    void setValue(T newValue) {
        std::unique_lock lock(state_->mutex);
        T oldValue = std::exchange(state_->value, std::move(newValue));
        publish(lock, std::move(oldValue));
    }

    // Changes the value in place (read, change, one write); observers hear of it as of any write.
    template <class Change>
    void modifyValue(Change&& change) {
        std::unique_lock lock(state_->mutex);
        T oldValue = state_->value;
        std::forward<Change>(change)(state_->value);
        publish(lock, std::move(oldValue));
    }

    // The observation lasts until the token is invalidated or released.
    std::shared_ptr<HandlerToken> addObserver(Handler handler) {
        auto registration = std::make_shared<Registration>(std::move(handler));
        {
            std::lock_guard lock(state_->mutex);
            state_->registrations.push_back(registration);
        }
        return std::make_shared<AnyHandlerToken>(
            [weakState = std::weak_ptr<State>(state_), weakRegistration = std::weak_ptr<Registration>(registration)] {
                auto registered = weakRegistration.lock();
                if (!registered) return;
                registered->active.store(false);
                if (auto state = weakState.lock()) {
                    std::lock_guard lock(state->mutex);
                    std::erase(state->registrations, registered);
                }
            });
    }

private:
    struct Registration {
        explicit Registration(Handler h) : handler(std::move(h)) {}
        const Handler handler;
        std::atomic<bool> active{true};
    };
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        std::mutex mutex;
        T value;
        std::vector<std::shared_ptr<Registration>> registrations;
    };

    // Called with the lock held; releases it before any observer runs.
    void publish(std::unique_lock<std::mutex>& lock, T oldValue) {
        if (state_->registrations.empty()) return;
        const auto registrations = state_->registrations;
        const T newValue = state_->value;
        lock.unlock();
        for (const auto& registration : registrations) {
            // One invalidated by an earlier observer of this write hears nothing more.
            if (registration->active.load()) registration->handler(newValue, oldValue);
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace Storehold

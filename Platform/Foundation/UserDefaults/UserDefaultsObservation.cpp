#include "Platform/Foundation/UserDefaults/UserDefaultsObservation.hpp"

#include "Platform/Foundation/UserDefaults/UserDefaultsStore.hpp"

#include <utility>

namespace Foundation {

UserDefaultsObservation::UserDefaultsObservation(Token, std::shared_ptr<UserDefaultsStore> store,
                                                 std::shared_ptr<Observer> observer)
    : store_(std::move(store)), observer_(std::move(observer)) {}

UserDefaultsObservation::~UserDefaultsObservation() {
    invalidate();
}

void UserDefaultsObservation::invalidate() {
    if (observer_->end()) store_->removeObserver(*observer_);
}

bool UserDefaultsObservation::isRegistered() const {
    return observer_->isActive();
}

const std::string& UserDefaultsObservation::key() const {
    return observer_->key;
}

// A handler call under way on this thread; the calls of a thread form a list from the innermost
// outwards. Settled once it has returned or is known to run the handler.
struct UserDefaultsObservation::Observer::Call {
    explicit Call(Observer& called) : observer(called), outer(innermostCall_) { innermostCall_ = this; }
    ~Call() {
        innermostCall_ = outer;
        // However the handler left, or end() would wait for it for ever.
        if (!settled) observer.settle();
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    Observer& observer;
    Call* const outer;
    bool settled = false;
};

constinit thread_local UserDefaultsObservation::Observer::Call* UserDefaultsObservation::Observer::innermostCall_ =
    nullptr;

void UserDefaultsObservation::Observer::call(const UserDefaultsKeyChange& change) {
    {
        std::lock_guard lock(mutex_);
        if (!active_) return;
        ++unsettledCalls_;
    }
    Call current(*this);
    handler_(change);
}

bool UserDefaultsObservation::Observer::end() {
    // A handler on this thread that ends an observation has begun: an end() on another thread
    // need not wait for it, so two handlers ending each other's observations do not deadlock.
    settleCallsOfThisThread();
    std::unique_lock lock(mutex_);
    const bool ended = std::exchange(active_, false);
    settled_.wait(lock, [&] { return unsettledCalls_ == 0; });
    return ended;
}

bool UserDefaultsObservation::Observer::isActive() const {
    std::lock_guard lock(mutex_);
    return active_;
}

void UserDefaultsObservation::Observer::settleCallsOfThisThread() {
    // Each sweep settles the whole list, so the first settled call has only settled ones outside.
    for (Call* call = innermostCall_; call != nullptr && !call->settled; call = call->outer) {
        call->settled = true;
        call->observer.settle();
    }
}

void UserDefaultsObservation::Observer::settle() {
    std::lock_guard lock(mutex_);
    if (--unsettledCalls_ == 0) settled_.notify_all();
}

} // namespace Foundation

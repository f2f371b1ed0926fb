#include "Platform/Foundation/UserDefaults/UserDefaultsObservation.hpp"

#include "Platform/Foundation/UserDefaults/UserDefaultsStore.hpp"

namespace Foundation {

UserDefaultsObservation::UserDefaultsObservation(Token, std::shared_ptr<UserDefaultsStore> store,
                                                 std::shared_ptr<Observer> observer)
    : store_(std::move(store)), observer_(std::move(observer)) {}

UserDefaultsObservation::~UserDefaultsObservation() {
    invalidate();
}

void UserDefaultsObservation::invalidate() {
    if (observer_->active.exchange(false, std::memory_order_acq_rel)) store_->removeObserver(*observer_);
}

bool UserDefaultsObservation::isRegistered() const {
    return observer_->active.load(std::memory_order_acquire);
}

const std::string& UserDefaultsObservation::key() const {
    return observer_->key;
}

} // namespace Foundation

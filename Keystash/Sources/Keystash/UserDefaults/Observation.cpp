/*
 * Ties a handler to one key of a suite for as long as an object lives. The constructor wraps the
 * handler in a lambda that turns each suite notification into a Change, then registers that
 * lambda. invalidate(), which the destructor also calls, undoes the registration once.
 */
#include "Keystash/Sources/Keystash/UserDefaults/Observation.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsKeyChange.hpp"

#include <string>
#include <utility>

namespace Keystash::UserDefaults {

Observation::Observation(std::shared_ptr<Foundation::UserDefaults> userDefaults, std::string keyPath,
                         Handler handler)
    : userDefaults_(std::move(userDefaults)), keyPath_(std::move(keyPath)),
      handler_(std::make_shared<const Handler>(std::move(handler))) {
    Base::precondition(userDefaults_ != nullptr, "an observation needs a suite");
    // The suite makes the initial delivery inside observe(); it carries no old value, every
    // later one does.
    registration_ = userDefaults_->observe(
        keyPath_,
        [handler = handler_](const Foundation::UserDefaultsKeyChange& change) {
            using Delivered = Change<std::optional<Foundation::PropertyListValue>>;
            (*handler)(change.isInitial() ? Delivered::initial(change.newValue) : Delivered::update(change.newValue));
        },
        true);
    // Set only once registration_ holds a value, so invalidate() cannot call through an empty
    // pointer; during the initial delivery isRegistered() is still false.
    isRegistered_ = true;
}

Observation::~Observation() {
    invalidate();
}

void Observation::invalidate() {
    if (!isRegistered_) return;
    registration_->invalidate();
    isRegistered_ = false;
}

} // namespace Keystash::UserDefaults

namespace Keystash {

std::shared_ptr<UserDefaults::Observation> observeObject(const std::shared_ptr<Foundation::UserDefaults>& suite,
                                                         std::string_view key,
                                                         UserDefaults::Observation::Handler handler) {
    // In key-value observing a dot separates the steps of a key path, so "a.b" would mean b within
    // a instead of one key. Where assertions are off, the observation is created all the same.
    if (key.find('.') != std::string_view::npos) {
        Base::assertionFailure("Key '" + std::string(key) + "' is not suitable for observation");
    }
    return std::make_shared<UserDefaults::Observation>(suite, std::string(key), std::move(handler));
}

} // namespace Keystash

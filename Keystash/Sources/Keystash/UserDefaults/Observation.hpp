#pragma once

#include "Keystash/Sources/Keystash/UserDefaults/Change.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaultsObservation.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Keystash::UserDefaults {

// The observation of one key of a suite. Creation registers it and hands the handler the key's
// current value as `initial` before the constructor returns; every later write, removal or
// domain change that reaches the key is delivered as `update`, synchronously on the thread that
// made it. It ends, once, on invalidate() or when the last holder lets it go; an ended
// observation never registers again.
class Observation {
public:
    using Handler = std::function<void(const Change<std::optional<Foundation::PropertyListValue>>&)>;

    Observation(std::shared_ptr<Foundation::UserDefaults> userDefaults, std::string keyPath, Handler handler);
    ~Observation();
    Observation(const Observation&) = delete;
    Observation& operator=(const Observation&) = delete;

    // Ends the observation; calling it again does nothing.
    void invalidate();

    bool isRegistered() const { return isRegistered_; }
    const std::shared_ptr<Foundation::UserDefaults>& userDefaults() const { return userDefaults_; }
    const std::string& keyPath() const { return keyPath_; }
    const Handler& handler() const { return *handler_; }

private:
    std::shared_ptr<Foundation::UserDefaults> userDefaults_;
    std::string keyPath_;
    // Shared with the suite's registration, so that a delivery still under way on another thread
    // when this object goes never reaches freed storage.
    std::shared_ptr<const Handler> handler_;
    bool isRegistered_ = false;
    std::shared_ptr<Foundation::UserDefaultsObservation> registration_;
};

} // namespace Keystash::UserDefaults

namespace Keystash {

// Observes one key of the suite (the key text, not a typed key). A key holding "." is the
// caller's error: builds with assertions report "Key '<key>' is not suitable for observation".
[[nodiscard]] std::shared_ptr<UserDefaults::Observation> observeObject(
    const std::shared_ptr<Foundation::UserDefaults>& suite, std::string_view key,
    UserDefaults::Observation::Handler handler);

} // namespace Keystash

#pragma once

#include <optional>
#include <string>

namespace MediaCloud {

// A media-cloud account as a client uses it. There is no API secret: uploads carry a signature
// that a server holding the secret made.
struct Configuration {
    std::string cloudName{};
    std::string apiKey{};
    // Delivery URLs use https when set, http otherwise.
    bool secure = false;
    // Where uploads go: scheme, host and optional port ("http://127.0.0.1:8080"); absent for the
    // media cloud's own upload host.
    std::optional<std::string> uploadPrefix{};

    friend bool operator==(const Configuration&, const Configuration&) = default;
};

} // namespace MediaCloud

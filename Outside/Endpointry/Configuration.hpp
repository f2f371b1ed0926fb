#pragma once

#include <optional>
#include <string>

namespace Endpointry {

// What the client sends every request with. The credentials and tokens are sent, never logged.
struct Configuration {
    // "api.example.com" (HTTPS), "api.example.com:8443", or with a scheme, "http://127.0.0.1:8080".
    std::string apiHostname{};
    std::optional<std::string> clientCredential{};
    std::optional<std::string> anonymousAccessToken{};
    std::optional<std::string> userAgent{};
    std::optional<std::string> guid{};
    // An ISO country code.
    std::optional<std::string> countryCodeAccessingFrom{};

    friend bool operator==(const Configuration&, const Configuration&) = default;
};

} // namespace Endpointry

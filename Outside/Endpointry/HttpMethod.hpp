#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Endpointry {

// The HTTP method of an endpoint; its raw value is the method's name on the wire.
class HttpMethod {
public:
    enum Case : std::uint8_t { get, post, put, patch, delete_ };

    constexpr HttpMethod(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // "GET", "POST", "PUT", "PATCH", "DELETE".
    std::string_view rawValue() const;
    static std::optional<HttpMethod> fromRawValue(std::string_view raw);
    static std::span<const HttpMethod> allCases();

private:
    Case value_;
};

} // namespace Endpointry

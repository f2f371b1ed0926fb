#pragma once

#include "Outside/Endpointry/HttpMethod.hpp"
#include "Outside/Endpointry/Requirement.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/URLSession/HTTPHeaderFields.hpp"
#include "Platform/Foundation/URLs/URLQueryItem.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Endpointry {

// A request as the client sends it, before it becomes a URL request. An endpoint fills the
// method, the path (fixed segments and integer identifiers only, already valid in a URL path), the
// query items (encoded by the client), the JSON body and the credential it needs; the client adds
// the host and its header fields, then hands the request to each middleware in turn.
struct HttpRequest {
    // The header fields the client writes.
    class HeaderName {
    public:
        enum Case : std::uint8_t {
            accept,
            authorization,
            contentType,
            userAgent,
            providerID,
            regionID,
            deviceGUID,
            countryCode,
        };

        constexpr HeaderName(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        // The field's name on the wire ("X-Provider-ID").
        std::string_view rawValue() const;
        static std::optional<HeaderName> fromRawValue(std::string_view raw);
        static std::span<const HeaderName> allCases();

    private:
        Case value_;
    };

    HttpMethod method = HttpMethod::get;
    // "api.example.com", "api.example.com:8443" (HTTPS) or "http://127.0.0.1:8080"; the client's
    // configured host unless a middleware changes it.
    std::string hostname{};
    // Begins with "/".
    std::string path{};
    std::vector<Foundation::URLQueryItem> queryItems{};
    Foundation::HTTPHeaderFields headers{};
    std::optional<Foundation::Data> body{};
    Requirement requirement = Requirement::accessToken;

    std::optional<std::string> value(HeaderName name) const { return headers.value(name.rawValue()); }
    const std::string* find(HeaderName name) const { return headers.find(name.rawValue()); }
    void setValue(std::optional<std::string> value, HeaderName name) { headers.set(name.rawValue(), std::move(value)); }

    friend bool operator==(const HttpRequest&, const HttpRequest&) = default;
};

} // namespace Endpointry

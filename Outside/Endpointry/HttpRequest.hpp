#pragma once

#include "Outside/Endpointry/HttpMethod.hpp"
#include "Outside/Endpointry/Requirement.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/URLSession/HTTPHeaderFields.hpp"
#include "Platform/Foundation/URLs/URLQueryItem.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Endpointry {

// A request as the client sends it, before it becomes a URL request. An endpoint fills the
// method, the path (fixed segments and integer identifiers only, already valid in a URL path), the
// query items (encoded by the client), the JSON body and the credential it needs; the client adds
// the host and its header fields, then hands the request to each middleware in turn.
struct HttpRequest {
    // A header field's name. Open: any name is held (a middleware or an outside client adds its
    // own); the fields the client writes itself have a case.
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

        HeaderName(Case value);
        // Any name, known or not, unchanged.
        explicit HeaderName(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        // The field's name on the wire ("X-Provider-ID").
        const std::string& rawValue() const { return rawValue_; }
        std::optional<Case> knownCase() const;
        // Always a name: every text is one.
        static std::optional<HeaderName> fromRawValue(std::string_view raw) { return HeaderName(std::string(raw)); }
        static std::span<const Case> knownCases();

        friend bool operator==(const HeaderName&, const HeaderName&) = default;

    private:
        std::string rawValue_;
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

template <>
struct std::hash<Endpointry::HttpRequest::HeaderName> {
    std::size_t operator()(const Endpointry::HttpRequest::HeaderName& name) const noexcept {
        return std::hash<std::string>{}(name.rawValue());
    }
};

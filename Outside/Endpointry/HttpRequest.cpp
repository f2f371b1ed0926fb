#include "Outside/Endpointry/HttpRequest.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto headerNames = Base::rawValueTable<HttpRequest::HeaderName, std::string_view>({
    {HttpRequest::HeaderName::accept, "Accept"},
    {HttpRequest::HeaderName::authorization, "Authorization"},
    {HttpRequest::HeaderName::contentType, "Content-Type"},
    {HttpRequest::HeaderName::userAgent, "User-Agent"},
    {HttpRequest::HeaderName::providerID, "X-Provider-ID"},
    {HttpRequest::HeaderName::regionID, "X-Region-ID"},
    {HttpRequest::HeaderName::deviceGUID, "X-Device-GUID"},
    {HttpRequest::HeaderName::countryCode, "X-Country-Code"},
});
static_assert(headerNames.isOneToOne());

} // namespace

std::string_view HttpRequest::HeaderName::rawValue() const {
    return headerNames.rawValue(*this);
}

std::optional<HttpRequest::HeaderName> HttpRequest::HeaderName::fromRawValue(std::string_view raw) {
    return headerNames.fromRawValue(raw);
}

std::span<const HttpRequest::HeaderName> HttpRequest::HeaderName::allCases() {
    return headerNames.allCases();
}

} // namespace Endpointry

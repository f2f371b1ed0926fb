/*
 * Ties the known header cases to their wire names with one compile-time table. A name built from a
 * case stores the text, so it equals one built from the same text, and knownCase() looks the text
 * up again when asked.
 */
#include "Outside/Endpointry/HttpRequest.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto headerNames = Base::rawValueTable<HttpRequest::HeaderName::Case, std::string_view>({
    {HttpRequest::HeaderName::accept, "Accept"},
    {HttpRequest::HeaderName::authorization, "Authorization"},
    {HttpRequest::HeaderName::contentType, "Content-Type"},
    {HttpRequest::HeaderName::userAgent, "User-Agent"},
    {HttpRequest::HeaderName::providerID, "X-Provider-ID"},
    {HttpRequest::HeaderName::regionID, "X-Region-ID"},
    {HttpRequest::HeaderName::deviceGUID, "X-Device-GUID"},
    {HttpRequest::HeaderName::countryCode, "X-Country-Code"},
});
// A shared text would make knownCase() ambiguous, so the build fails instead.
static_assert(headerNames.isOneToOne());

} // namespace

HttpRequest::HeaderName::HeaderName(Case value) : rawValue_(headerNames.rawValue(value)) {}

// Empty for a name outside the table, such as a middleware's own field.
std::optional<HttpRequest::HeaderName::Case> HttpRequest::HeaderName::knownCase() const {
    return headerNames.fromRawValue(rawValue_);
}

std::span<const HttpRequest::HeaderName::Case> HttpRequest::HeaderName::knownCases() {
    return headerNames.allCases();
}

} // namespace Endpointry

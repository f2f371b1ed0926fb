/*
 * Maps each HTTP method to its wire name and back through one compile-time table, which also
 * supplies the list of cases.
 */
#include "Outside/Endpointry/HttpMethod.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<HttpMethod, std::string_view>({
    {HttpMethod::get, "GET"},
    {HttpMethod::post, "POST"},
    {HttpMethod::put, "PUT"},
    {HttpMethod::patch, "PATCH"},
    {HttpMethod::delete_, "DELETE"},
});
// Stops the build if two entries clash, so that a lookup has one answer in either direction.
static_assert(rawValues.isOneToOne());

} // namespace

std::string_view HttpMethod::rawValue() const {
    return rawValues.rawValue(*this);
}

std::optional<HttpMethod> HttpMethod::fromRawValue(std::string_view raw) {
    return rawValues.fromRawValue(raw);
}

std::span<const HttpMethod> HttpMethod::allCases() {
    return rawValues.allCases();
}

} // namespace Endpointry

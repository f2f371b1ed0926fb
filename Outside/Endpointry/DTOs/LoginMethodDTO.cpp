/*
 * Ties the known log-in cases to their wire texts in one compile-time table, which the
 * constructor, the lookup and the case list all read.
 */
#include "Outside/Endpointry/DTOs/LoginMethodDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<LoginMethodDTO::Case, std::string_view>({
    {LoginMethodDTO::email, "email"},
    {LoginMethodDTO::phoneNumber, "phone_number"},
});
// Two cases sharing a text would make the lookup in knownCase ambiguous, so a duplicate stops the
// build.
static_assert(rawValues.isOneToOne());

} // namespace

LoginMethodDTO::LoginMethodDTO(Case value) : rawValue_(rawValues.rawValue(value)) {}

std::optional<LoginMethodDTO::Case> LoginMethodDTO::knownCase() const {
    return rawValues.fromRawValue(rawValue_);
}

std::span<const LoginMethodDTO::Case> LoginMethodDTO::knownCases() {
    return rawValues.allCases();
}

std::string_view LoginMethodDTO::rawValue(Case value) {
    return rawValues.rawValue(value);
}

} // namespace Endpointry

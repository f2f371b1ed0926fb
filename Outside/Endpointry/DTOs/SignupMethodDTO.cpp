/*
 * Keeps the texts of the known sign-up methods in one table that serves both directions:
 * phoneNumber becomes "phone_number", and knownCase() looks the held text up again. A text outside
 * the table stays in the value and yields no case.
 */
#include "Outside/Endpointry/DTOs/SignupMethodDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<SignupMethodDTO::Case, std::string_view>({
    {SignupMethodDTO::apple, "apple"},
    {SignupMethodDTO::email, "email"},
    {SignupMethodDTO::facebook, "facebook"},
    {SignupMethodDTO::google, "google"},
    {SignupMethodDTO::ok, "ok"},
    {SignupMethodDTO::phoneNumber, "phone_number"},
    {SignupMethodDTO::vk, "vk"},
});
// A new row that repeats a case or a text fails here at compile time.
static_assert(rawValues.isOneToOne());

} // namespace

SignupMethodDTO::SignupMethodDTO(Case value) : rawValue_(rawValues.rawValue(value)) {}

std::optional<SignupMethodDTO::Case> SignupMethodDTO::knownCase() const {
    return rawValues.fromRawValue(rawValue_);
}

std::span<const SignupMethodDTO::Case> SignupMethodDTO::knownCases() {
    return rawValues.allCases();
}

std::string_view SignupMethodDTO::rawValue(Case value) {
    return rawValues.rawValue(value);
}

} // namespace Endpointry

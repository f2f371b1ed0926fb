/*
 * Converts between the known identity providers and their texts through one compile-time table,
 * while an object keeps just the text.
 */
#include "Outside/Endpointry/DTOs/IdentityProviderDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<IdentityProviderDTO::Case, std::string_view>({
    {IdentityProviderDTO::apple, "apple"},
    {IdentityProviderDTO::facebook, "facebook"},
    {IdentityProviderDTO::google, "google"},
    {IdentityProviderDTO::ok, "ok"},
    {IdentityProviderDTO::vk, "vk"},
});
// Stops the build if two entries share a case or a text, which would make a lookup ambiguous.
static_assert(rawValues.isOneToOne());

} // namespace

// Stores the text of the case, so a value built from apple equals one built from the text "apple".
IdentityProviderDTO::IdentityProviderDTO(Case value) : rawValue_(rawValues.rawValue(value)) {}

std::optional<IdentityProviderDTO::Case> IdentityProviderDTO::knownCase() const {
    return rawValues.fromRawValue(rawValue_);
}

std::span<const IdentityProviderDTO::Case> IdentityProviderDTO::knownCases() {
    return rawValues.allCases();
}

std::string_view IdentityProviderDTO::rawValue(Case value) {
    return rawValues.rawValue(value);
}

} // namespace Endpointry

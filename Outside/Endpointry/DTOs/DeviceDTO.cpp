/*
 * Links the two known platform cases to their wire texts through one compile-time table that
 * serves construction, lookup and listing.
 */
#include "Outside/Endpointry/DTOs/DeviceDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

using Platform = DeviceDTO::Platform;

constexpr auto platforms = Base::rawValueTable<Platform::Case, std::string_view>({
    {Platform::ios, "ios"},
    {Platform::android, "android"},
});
// Both directions are looked up, so a repeated text or case would make one answer ambiguous.
static_assert(platforms.isOneToOne());

} // namespace

Platform::Platform(Case value) : rawValue_(platforms.rawValue(value)) {}

std::optional<Platform::Case> Platform::knownCase() const { return platforms.fromRawValue(rawValue_); }

std::span<const Platform::Case> Platform::knownCases() { return platforms.allCases(); }

} // namespace Endpointry

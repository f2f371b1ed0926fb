/*
 * Ties each entry point to its text through one table, which serves both directions of the
 * conversion and the list of cases. A new case needs a row here.
 */
#include "Frameworks/SupportDeskKit/Main/EntryPoint.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace SupportDeskKit {

namespace {

constexpr auto rawValues = Base::rawValueTable<EntryPoint, std::string_view>({
    {EntryPoint::settings, "settings"},
    {EntryPoint::premiumPerksPerkList, "premiumPerksPerkList"},
    {EntryPoint::premiumPerksPerkDetail, "premiumPerksPerkDetail"},
    {EntryPoint::premiumReferral, "premiumReferral"},
});

// If two cases shared a text, fromRawValue() could not tell them apart, so the build stops
// instead.
static_assert(rawValues.isOneToOne());

} // namespace

std::string_view EntryPoint::rawValue() const { return rawValues.rawValue(*this); }

std::optional<EntryPoint> EntryPoint::fromRawValue(std::string_view raw) { return rawValues.fromRawValue(raw); }

std::span<const EntryPoint> EntryPoint::allCases() { return rawValues.allCases(); }

} // namespace SupportDeskKit

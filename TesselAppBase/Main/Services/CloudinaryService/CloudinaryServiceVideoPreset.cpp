/*
 * Converts video presets to and from their raw strings through one constant table, which also
 * supplies the list of cases, so the three lookups agree with each other.
 */
#include "TesselAppBase/Main/Services/CloudinaryService/CloudinaryServiceVideoPreset.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace TesselAppBase {

namespace {

// A new case needs its row here; the lookups below read nothing else.
constexpr auto rawValues = Base::rawValueTable<CloudinaryServiceVideoPreset, std::string_view>({
    {CloudinaryServiceVideoPreset::stepVideos, "step_videos"},
    {CloudinaryServiceVideoPreset::tipSectionVideos, "tip_section_videos"},
});

} // namespace

std::string_view CloudinaryServiceVideoPreset::rawValue() const { return rawValues.rawValue(*this); }

std::optional<CloudinaryServiceVideoPreset> CloudinaryServiceVideoPreset::fromRawValue(std::string_view raw) {
    return rawValues.fromRawValue(raw);
}

std::span<const CloudinaryServiceVideoPreset> CloudinaryServiceVideoPreset::allCases() { return rawValues.allCases(); }

} // namespace TesselAppBase

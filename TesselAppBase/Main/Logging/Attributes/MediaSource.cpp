/*
 * Ties each media source to its analytics text through one table that serves both lookup
 * directions, the case list and encoding.
 */
#include "TesselAppBase/Main/Logging/Attributes/MediaSource.hpp"

#include "Platform/Base/RawEnum.hpp"
#include "Platform/Foundation/Coding/SingleValueEncodingContainer.hpp"

#include <string>

namespace TesselAppBase {

namespace {

constexpr auto rawValues = Base::rawValueTable<MediaSource, std::string_view>({
    {MediaSource::camera, "camera"},
    {MediaSource::library, "library"},
});
// Two cases sharing a text, or the reverse, stop the build, so a raw value leads back to the case
// it came from.
static_assert(rawValues.isOneToOne());

} // namespace

std::string_view MediaSource::rawValue() const { return rawValues.rawValue(*this); }

std::optional<MediaSource> MediaSource::fromRawValue(std::string_view rawValue) { return rawValues.fromRawValue(rawValue); }

std::span<const MediaSource> MediaSource::allCases() { return rawValues.allCases(); }

void MediaSource::encode(Foundation::Encoder& encoder) const {
    encoder.singleValueContainer().encode(std::string(rawValue()));
}

} // namespace TesselAppBase

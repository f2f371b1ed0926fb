/*
 * Turns a resource type into its word in addresses and back, with both directions reading one
 * table so that they cannot drift apart.
 */
#include "Outside/MediaCloud/ResourceType.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace MediaCloud {

namespace {

constexpr auto rawValues = Base::rawValueTable<ResourceType, std::string_view>({
    {ResourceType::image, "image"},
    {ResourceType::video, "video"},
    {ResourceType::raw, "raw"},
    {ResourceType::auto_, "auto"},
});

} // namespace

std::string_view ResourceType::rawValue() const { return rawValues.rawValue(*this); }

std::optional<ResourceType> ResourceType::fromRawValue(std::string_view raw) { return rawValues.fromRawValue(raw); }

} // namespace MediaCloud

/*
 * Maps the single platform case to the text "ios" and back through one table; a text without a
 * row, such as "android", parses to no value.
 */
#include "Outside/Entityset/Device.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Entityset {

namespace {

constexpr auto platforms = Base::rawValueTable<Device::Platform, std::string_view>({
    {Device::Platform::ios, "ios"},
});

} // namespace

std::string_view Device::Platform::rawValue() const { return platforms.rawValue(*this); }

std::optional<Device::Platform> Device::Platform::fromRawValue(std::string_view raw) {
    return platforms.fromRawValue(raw);
}

std::span<const Device::Platform> Device::Platform::allCases() { return platforms.allCases(); }

} // namespace Entityset

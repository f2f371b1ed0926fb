/*
 * Maps a registered device, filtering its badge subscriptions into a set of activity kinds and
 * leaving the unchecked counts to ChimeCountsMapper.
 */
#include "TesselAppBase/Main/Entities/Mappers/DeviceMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ChimeCountsMapper.hpp"

namespace TesselAppBase {

Entityset::Device DeviceMapper::toEntity(const Endpointry::DeviceDTO &dto) {
    std::unordered_set<Entityset::ChimeType> badgeSubscriptions;
    // An unknown text gives no value and is skipped; the set absorbs repeats. Two equal known
    // texts and one unknown text therefore leave one entry.
    for (const auto &raw : dto.appBadgeSubscriptions)
        if (const auto type = Entityset::ChimeType::fromRawValue(raw)) badgeSubscriptions.insert(*type);

    return Entityset::Device{
        .token = dto.token,
        // A platform the model does not know still gives the model's only one.
        .platform = Entityset::Device::Platform::fromRawValue(dto.platform.rawValue())
                        .value_or(Entityset::Device::Platform::ios),
        .appBadgeSubscriptions = std::move(badgeSubscriptions),
        .appBadgeCount = dto.appBadgeCount,
        .pushNotificationSubscriptions = dto.pushNotificationSubscriptions,
        .uncheckedCounts = ChimeCountsMapper::toEntity(dto.uncheckedCounts),
    };
}

} // namespace TesselAppBase

#pragma once

#include "Outside/Endpointry/DTOs/DeviceDTO.hpp"
#include "Outside/Entityset/Device.hpp"

namespace TesselAppBase {

// Registered devices. Badge subscriptions that name no activity kind are dropped and repeats
// count once; push subscriptions are kept as sent. Every device is on the app's one platform.
struct DeviceMapper {
    DeviceMapper() = delete;

    static Entityset::Device toEntity(const Endpointry::DeviceDTO &dto);
};

} // namespace TesselAppBase

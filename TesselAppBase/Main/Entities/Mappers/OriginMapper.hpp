/*
 * Builds an Origin from a geolocation DTO, carrying over the external id and the name without
 * checking either.
 */
#pragma once

#include "Outside/Endpointry/DTOs/GeolocationDTO.hpp"
#include "Outside/Entityset/Origin.hpp"

namespace TesselAppBase {

struct OriginMapper {
    OriginMapper() = delete;

    static Entityset::Origin toEntity(const Endpointry::GeolocationDTO& dto) {
        return Entityset::Origin{.externalId = dto.externalId, .name = dto.name};
    }
};

} // namespace TesselAppBase

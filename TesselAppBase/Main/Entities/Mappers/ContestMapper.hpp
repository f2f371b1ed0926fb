#pragma once

#include "Outside/Endpointry/DTOs/ContestDTO.hpp"
#include "Outside/Endpointry/DTOs/ContestResultDTO.hpp"
#include "Outside/Entityset/Contest.hpp"

namespace TesselAppBase {

// A challenge with its awards, banners and latest entries, in the API's order. States and entry
// statuses keep their raw texts, known or not; nothing here fails.
struct ContestMapper {
    ContestMapper() = delete;

    static Entityset::Contest toEntity(const Endpointry::ContestDTO& dto);
    static Entityset::Contest toEntity(const Endpointry::ContestResultDTO& dto) { return toEntity(dto.result); }
};

} // namespace TesselAppBase

#pragma once

#include "Outside/Endpointry/DTOs/ChimeCountsDTO.hpp"
#include "Outside/Entityset/ChimeType.hpp"

#include <cstdint>
#include <unordered_map>

namespace TesselAppBase {

// The API's counts record as counts per activity kind. A kind gets an entry only when the record
// has a field for it and that field holds a count (zero included); ten kinds have no field.
struct ChimeCountsMapper {
    ChimeCountsMapper() = delete;

    static std::unordered_map<Entityset::ChimeType, std::int64_t> toEntity(const Endpointry::ChimeCountsDTO& dto);
};

} // namespace TesselAppBase

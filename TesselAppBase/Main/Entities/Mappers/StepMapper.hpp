#pragma once

#include "Outside/Endpointry/DTOs/StepDTO.hpp"
#include "Outside/Entityset/Step.hpp"

namespace TesselAppBase {

// Steps have no title in the API: it is always the empty text.
struct StepMapper {
    StepMapper() = delete;

    static Entityset::Step toEntity(const Endpointry::StepDTO& dto);
};

} // namespace TesselAppBase

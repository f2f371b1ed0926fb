/*
 * Fetches one page of translated recipes: builds the endpoint from page and size, lets the mapper
 * turn the response DTO into entities and returns the request handle to the caller.
 */
#include "TesselAppBase/Main/Services/LatestUkrainianRecipesService/LatestUkrainianRecipesService.hpp"

#include "Outside/Endpointry/Endpoints/LatestUkrainianRecipes/LatestUkrainianRecipes.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedTranslatedRecipesMapper.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/TesselAPIType+Util.hpp"

#include <utility>

namespace TesselAppBase {

LatestUkrainianRecipesService::LatestUkrainianRecipesService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI)
    : tesselAPI_(std::move(tesselAPI)) {}

std::shared_ptr<Endpointry::Request> LatestUkrainianRecipesService::fetchLatestUkrainianRecipes(std::int64_t perPage,
                                                                                               std::int64_t page,
                                                                                               Completion completion) {
    // perPage comes first in the signature but page first in the params, and both are 64-bit
    // integers, so the designated names keep them apart: a call with (20, 3) asks for page 3 in
    // pages of 20.
    const Endpointry::Endpoints::LatestUkrainianRecipes endpoint{
        Entityset::OffsetPaginationParams{.page = page, .perPage = perPage}};
    return sendRequest(
        *tesselAPI_, endpoint,
        [](const Endpointry::TranslatedRecipesResultDTO& dto) { return PagedTranslatedRecipesMapper::toEntity(dto); },
        std::move(completion));
}

} // namespace TesselAppBase

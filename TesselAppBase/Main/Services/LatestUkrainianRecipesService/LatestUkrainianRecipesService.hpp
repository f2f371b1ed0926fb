/*
 * Implements the recipe page fetch on an API client it shares ownership of. The service caches
 * nothing, so asking for the same page twice calls the client twice.
 */
#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "TesselAppBase/Main/Services/LatestUkrainianRecipesService/LatestUkrainianRecipesServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// Pages through the newest translated recipes. Keeps no state besides its client.
class LatestUkrainianRecipesService final : public LatestUkrainianRecipesServiceProtocol {
public:
    explicit LatestUkrainianRecipesService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    std::shared_ptr<Endpointry::Request> fetchLatestUkrainianRecipes(std::int64_t perPage, std::int64_t page,
                                                                     Completion completion) override;

private:
    // Set once in the constructor and never reassigned.
    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
};

} // namespace TesselAppBase

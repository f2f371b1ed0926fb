/*
 * Lets callers fetch translated recipes page by page without knowing the client behind it. The
 * outcome comes through the completion as a page or a NetworkError, and the returned request gives
 * the caller a handle on the call.
 */
#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/PagedTranslatedRecipes.hpp"
#include "Platform/Base/Result.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace TesselAppBase {

class LatestUkrainianRecipesServiceProtocol {
public:
    using Completion = std::function<void(Base::Result<Entityset::PagedTranslatedRecipes, Endpointry::NetworkError>)>;

    virtual ~LatestUkrainianRecipesServiceProtocol() = default;

    // The page size comes first; the completion runs on the main queue.
    virtual std::shared_ptr<Endpointry::Request> fetchLatestUkrainianRecipes(std::int64_t perPage, std::int64_t page,
                                                                             Completion completion) = 0;
};

} // namespace TesselAppBase

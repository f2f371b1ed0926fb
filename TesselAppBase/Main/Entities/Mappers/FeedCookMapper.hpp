#pragma once

#include "Outside/Endpointry/DTOs/FeedCookDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Outside/Entityset/FeedCook.hpp"

#include <optional>
#include <vector>

namespace TesselAppBase {

class FeedSideLoadedData;

// Cooks of a cooks carousel. Cooksnaps without a recipe on the page are dropped; the first throw
// fails the cook, cooksnaps mapped before recipes.
struct FeedCookMapper {
    FeedCookMapper() = delete;

    static Entityset::FeedCook toEntity(const Endpointry::FeedCookDTO& dto,
                                 const std::vector<Endpointry::FeedItemPolymorphicDTO>& data);
    // The same against an index built once for the page.
    static Entityset::FeedCook toEntity(const Endpointry::FeedCookDTO& dto, FeedSideLoadedData& data);
};

} // namespace TesselAppBase

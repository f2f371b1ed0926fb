#pragma once

#include "Outside/Endpointry/DTOs/FeedCooksCarouselDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Outside/Entityset/FeedCooksCarousel.hpp"

#include <optional>
#include <vector>

namespace TesselAppBase {

class FeedSideLoadedData;

// A cooks carousel; its identifier is its own reference's. The first cook that throws fails it.
struct FeedCooksCarouselMapper {
    FeedCooksCarouselMapper() = delete;

    static Entityset::FeedCooksCarousel toEntity(const Endpointry::FeedCooksCarouselDTO& dto,
                                 const std::vector<Endpointry::FeedItemPolymorphicDTO>& data);
    // The same against an index built once for the page.
    static Entityset::FeedCooksCarousel toEntity(const Endpointry::FeedCooksCarouselDTO& dto, FeedSideLoadedData& data);
};

} // namespace TesselAppBase

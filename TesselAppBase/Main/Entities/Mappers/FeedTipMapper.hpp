#pragma once

#include "Outside/Endpointry/DTOs/FeedEnrichedTipDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedTipDTO.hpp"
#include "Outside/Entityset/FeedTip.hpp"

namespace TesselAppBase {

// Feed tips, one rule for both forms: missing title and main description become the empty
// text; lists keep their order. Nothing here fails.
struct FeedTipMapper {
    FeedTipMapper() = delete;

    // The embedded author through FeedUserMapper.
    static Entityset::FeedTip toEntity(const Endpointry::FeedEnrichedTipDTO& dto);
    // With the author already resolved from the tip's reference.
    static Entityset::FeedTip toEntity(const Endpointry::FeedTipDTO& dto, const Entityset::FeedUser& user);
};

} // namespace TesselAppBase

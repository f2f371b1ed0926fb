#pragma once

#include "TesselAppBase/Main/Entities/Mappers/CursorLinksMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase::detail {

// The one rule of every cursor page's extra (comments, replies, cooksnaps): links, total count,
// cursors, then all reactions before any reaction count, so that a bad reaction wins over a bad
// count. `Extra` is the model's extra, `DTO` the page's transfer extra.
template <class Extra, class DTO>
Extra cursorPageExtra(const DTO& dto) {
    auto links = CursorLinksMapper::toEntity(dto.links);

    auto reactions = detail::mapList<ReactionMapper>(dto.currentUserReactions);

    auto counts = detail::mapList<ReactionCountMapper>(dto.reactionCounts);

    return Extra{
        .totalCount = dto.totalCount,
        .links = std::move(links),
        .before = dto.before,
        .after = dto.after,
        .currentUserReactions = std::move(reactions),
        .reactionCounts = std::move(counts),
    };
}

} // namespace TesselAppBase::detail

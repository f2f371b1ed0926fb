#pragma once

#include "Outside/Endpointry/DTOs/ClickActionDTO.hpp"
#include "Outside/Entityset/Comment.hpp"

#include <optional>

namespace TesselAppBase {

// Bridged by raw value; a text the model does not know gives no value, and the caller picks
// the default.
struct CommentClickActionMapper {
    CommentClickActionMapper() = delete;

    static std::optional<Entityset::Comment::ClickAction> toEntity(const Endpointry::ClickActionDTO& dto) {
        return Entityset::Comment::ClickAction::fromRawValue(dto.rawValue());
    }
};

} // namespace TesselAppBase

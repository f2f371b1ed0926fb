/*
 * Maps a cooksnap reminder, whose recipe is optional and goes through
 * RecipeThumbnailTitleAndUserMapper.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CooksnapReminderDTO.hpp"
#include "Outside/Entityset/CooksnapReminder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeThumbnailTitleAndUserMapper.hpp"

namespace TesselAppBase {

// Absent identifier and recipe stay absent.
struct CooksnapReminderMapper {
    CooksnapReminderMapper() = delete;

    static Entityset::CooksnapReminder toEntity(const Endpointry::CooksnapReminderDTO& dto) {
        // Positional initialization: the identifier comes first, then an empty recipe, which the
        // next step fills only when the transfer object has one.
        Entityset::CooksnapReminder reminder{dto.id, std::nullopt};
        if (dto.recipe) reminder.recipe = RecipeThumbnailTitleAndUserMapper::toEntity(*dto.recipe);
        return reminder;
    }
};

} // namespace TesselAppBase

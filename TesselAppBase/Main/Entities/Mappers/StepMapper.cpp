/*
 * Builds a recipe step from its transfer object, mapping the attachments and the recipe links as
 * two separate lists that are then moved into the result.
 */
#include "TesselAppBase/Main/Entities/Mappers/StepMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeLinkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/StepAttachmentMapper.hpp"

namespace TesselAppBase {

Entityset::Step StepMapper::toEntity(const Endpointry::StepDTO& dto) {
    auto attachments = detail::mapList<StepAttachmentMapper>(dto.attachments);
    auto links = detail::mapList<RecipeLinkMapper>(dto.recipeLinks);
    // A missing description becomes empty text, so a caller cannot tell it from one that was sent
    // empty.
    return Entityset::Step{
        .id = dto.id,
        .title = std::string(),
        .description = dto.description.value_or(std::string()),
        .attachments = std::move(attachments),
        .recipeLinks = std::move(links),
    };
}

} // namespace TesselAppBase

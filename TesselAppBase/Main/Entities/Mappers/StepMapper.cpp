#include "TesselAppBase/Main/Entities/Mappers/StepMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/RecipeLinkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/StepAttachmentMapper.hpp"

namespace TesselAppBase {

Entityset::Step StepMapper::toEntity(const Endpointry::StepDTO& dto) {
    std::vector<Entityset::StepAttachment> attachments;
    attachments.reserve(dto.attachments.size());
    for (const auto& attachment : dto.attachments)
        attachments.push_back(StepAttachmentMapper::toEntity(attachment));
    std::vector<Entityset::RecipeLink> links;
    links.reserve(dto.recipeLinks.size());
    for (const auto& link : dto.recipeLinks)
        links.push_back(RecipeLinkMapper::toEntity(link));
    return Entityset::Step{
        .id = dto.id,
        .title = std::string(),
        .description = dto.description.value_or(std::string()),
        .attachments = std::move(attachments),
        .recipeLinks = std::move(links),
    };
}

} // namespace TesselAppBase

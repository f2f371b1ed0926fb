#pragma once

#include "Outside/Endpointry/DTOs/StepAttachmentDTO.hpp"
#include "Outside/Entityset/StepAttachment.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/VideoMapper.hpp"

namespace TesselAppBase {

// The image and the video are mapped each on its own: an attachment may have both or neither.
struct StepAttachmentMapper {
    StepAttachmentMapper() = delete;

    static Entityset::StepAttachment toEntity(const Endpointry::StepAttachmentDTO& dto) {
        return Entityset::StepAttachment{
            .id = dto.id,
            .image = detail::mapOptional<ImageMapper>(dto.image),
            .video = detail::mapOptional<VideoMapper>(dto.video),
        };
    }
};

} // namespace TesselAppBase

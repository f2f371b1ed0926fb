/*
 * Copies a video's id and its two addresses unchanged, without checking or loading them.
 */
#pragma once

#include "Outside/Endpointry/DTOs/VideoDTO.hpp"
#include "Outside/Entityset/Video.hpp"

namespace TesselAppBase {

struct VideoMapper {
    VideoMapper() = delete;

    static Entityset::Video toEntity(const Endpointry::VideoDTO& dto) {
        return Entityset::Video{.id = dto.id, .url = dto.url, .thumbnailUrl = dto.thumbnailUrl};
    }
};

} // namespace TesselAppBase

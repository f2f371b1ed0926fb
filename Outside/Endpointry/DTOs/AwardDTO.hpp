/*
 * Describes a prize by name, text and picture, with their JSON keys. Each part may be absent on
 * its own, so code showing an award has to check each one before using it.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Endpointry {

// A prize of a contest.
struct AwardDTO {
    std::optional<std::string> name{};
    std::optional<std::string> description{};
    std::optional<ImageDTO> image{};

    friend bool operator==(const AwardDTO&, const AwardDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("name", &AwardDTO::name),
                               Foundation::key("description", &AwardDTO::description),
                               Foundation::key("image", &AwardDTO::image));
};

} // namespace Endpointry

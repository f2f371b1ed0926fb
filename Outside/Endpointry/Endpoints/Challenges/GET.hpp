/*
 * Describes a request for one page of challenges: the paging parameters go in, and Response names
 * the page type that comes back.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ChallengesResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"

namespace Endpointry::Endpoints::Challenges {

// One page of the recipe challenges.
struct GET {
    Entityset::OffsetPaginationParams paginationParameters{};

    using Response = ChallengesResultDTO;

    HttpRequest request() const;

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Challenges

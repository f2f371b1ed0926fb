#pragma once

#include "Outside/Endpointry/DTOs/EligibleRecipesResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"

#include <cstdint>

namespace Endpointry::Endpoints::Me::Contests::ID {

// One page of the signed-in user's recipes that may enter a challenge.
struct EligibleRecipes {
    std::int64_t id = 0;
    Entityset::OffsetPaginationParams paginationParameters{};

    using Response = EligibleRecipesResultDTO;

    HttpRequest request() const;

    friend bool operator==(const EligibleRecipes&, const EligibleRecipes&) = default;
};

} // namespace Endpointry::Endpoints::Me::Contests::ID

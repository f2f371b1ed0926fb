#pragma once

#include "Outside/Entityset/Empty.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Me::CooksnapReminders::Passive {

// Records a passive cooksnap reminder for a recipe.
struct POST {
    std::int64_t recipeId = 0;

    using Response = Entityset::Empty;

    HttpRequest request() const;

    friend bool operator==(const POST&, const POST&) = default;
};

} // namespace Endpointry::Endpoints::Me::CooksnapReminders::Passive

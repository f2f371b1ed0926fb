#pragma once

#include "Outside/Entityset/Empty.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Me::CooksnapReminders::Passive {

// Dismisses the passive cooksnap reminder of a recipe.
struct Dismissal {
    std::int64_t recipeId = 0;

    using Response = Entityset::Empty;

    HttpRequest request() const;

    friend bool operator==(const Dismissal&, const Dismissal&) = default;
};

} // namespace Endpointry::Endpoints::Me::CooksnapReminders::Passive

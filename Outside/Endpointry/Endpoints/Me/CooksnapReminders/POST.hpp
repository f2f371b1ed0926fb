#pragma once

#include "Outside/Entityset/CooksnapReminder.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Me::CooksnapReminders {

// Records a cooksnap reminder for a recipe; answers the reminder.
struct POST {
    std::int64_t recipeId = 0;

    using Response = Entityset::CooksnapReminder;

    HttpRequest request() const;

    friend bool operator==(const POST&, const POST&) = default;
};

} // namespace Endpointry::Endpoints::Me::CooksnapReminders

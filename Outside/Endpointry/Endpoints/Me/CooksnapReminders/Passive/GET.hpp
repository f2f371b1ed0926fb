#pragma once

#include "Outside/Entityset/RecipeThumbnailTitleAndUser.hpp"

#include <vector>
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Me::CooksnapReminders::Passive {

// The recipes of the signed-in user's passive cooksnap reminders.
struct GET {

    using Response = std::vector<Entityset::RecipeThumbnailTitleAndUser>;

    HttpRequest request() const;

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Me::CooksnapReminders::Passive

/*
 * Declares the request that reads the ordinary reminder; it has no inputs, and its answer is a
 * single reminder, not a list.
 */
#pragma once

#include "Outside/Entityset/CooksnapReminder.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Me::CooksnapReminders {

// The signed-in user's cooksnap reminder.
struct GET {

    using Response = Entityset::CooksnapReminder;

    HttpRequest request() const;

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Me::CooksnapReminders

/*
 * Declares the request that dismisses the ordinary reminder, carrying a dismissal value.
 */
#pragma once

#include "Outside/Entityset/CooksnapReminderDismissal.hpp"
#include "Outside/Entityset/Empty.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Me::CooksnapReminders {

// Dismisses the cooksnap reminder.
struct Dismissal {
    // Sent as the JSON body itself, so its own coding decides the keys the server sees.
    Entityset::CooksnapReminderDismissal dismissal{};

    using Response = Entityset::Empty;

    HttpRequest request() const;

    friend bool operator==(const Dismissal&, const Dismissal&) = default;
};

} // namespace Endpointry::Endpoints::Me::CooksnapReminders

/*
 * Carries a single reminder's id under the key "reminder_id"; the id starts at 0, so set it before
 * the value is used.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>

namespace Entityset {

// Which cooksnap reminder to dismiss.
struct CooksnapReminderDismissal {
    std::int64_t reminderId = 0;

    friend bool operator==(const CooksnapReminderDismissal&, const CooksnapReminderDismissal&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("reminder_id", &CooksnapReminderDismissal::reminderId));
};

} // namespace Entityset

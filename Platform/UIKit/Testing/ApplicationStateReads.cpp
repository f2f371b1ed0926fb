/*
 * Fetches a running count from the shared UIApplication through a small accessor struct, so the
 * public function itself touches no member of the application.
 */
#include "Platform/UIKit/Testing/ApplicationStateReads.hpp"

#include "Platform/UIKit/Application/UIApplication.hpp"

namespace UIKit::detail {

struct ApplicationStateReadAccess {
    static std::uint64_t reads(const UIApplication& application) {
        // Relaxed order keeps the count whole but orders no other memory around the read.
        return application.stateReads_.load(std::memory_order_relaxed);
    }
};

} // namespace UIKit::detail

namespace UIKit::Testing {

std::uint64_t applicationStateReadCount() {
    return detail::ApplicationStateReadAccess::reads(*UIApplication::shared());
}

} // namespace UIKit::Testing

#pragma once

#include <memory>

namespace Foundation {

namespace detail {
struct NotificationRegistration;
}

class NotificationCenter;

// The registration a notification centre returns for a block observer. Releasing it does not
// end the observation: NotificationCenter::removeObserver does. It does not keep the block alive.
class NotificationObserver final {
public:
    explicit NotificationObserver(std::weak_ptr<detail::NotificationRegistration> registration)
        : registration_(std::move(registration)) {}
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;

private:
    friend class NotificationCenter;
    std::weak_ptr<detail::NotificationRegistration> registration_;
};

} // namespace Foundation

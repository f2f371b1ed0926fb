#pragma once

namespace UserNotifications {

// When the notification centre delivers a request. A request without a trigger is delivered at
// once; concrete triggers derive from this class.
class UNNotificationTrigger {
public:
    virtual ~UNNotificationTrigger() = default;
    UNNotificationTrigger(const UNNotificationTrigger&) = delete;
    UNNotificationTrigger& operator=(const UNNotificationTrigger&) = delete;

    bool repeats() const { return repeats_; }

protected:
    explicit UNNotificationTrigger(bool repeats) : repeats_(repeats) {}

private:
    bool repeats_;
};

} // namespace UserNotifications

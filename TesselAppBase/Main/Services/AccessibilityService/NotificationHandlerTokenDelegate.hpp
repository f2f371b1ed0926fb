#pragma once

namespace TesselAppBase {

class NotificationHandlerToken;

// The service that made a NotificationHandlerToken; it ends the token's registration.
class NotificationHandlerTokenDelegate {
public:
    virtual ~NotificationHandlerTokenDelegate() = default;

    virtual void invalidate(const NotificationHandlerToken& token) = 0;

protected:
    NotificationHandlerTokenDelegate() = default;
    NotificationHandlerTokenDelegate(const NotificationHandlerTokenDelegate&) = default;
    NotificationHandlerTokenDelegate& operator=(const NotificationHandlerTokenDelegate&) = default;
};

} // namespace TesselAppBase

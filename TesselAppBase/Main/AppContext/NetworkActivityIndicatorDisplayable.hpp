/*
 * Abstracts reading and switching the network activity indicator, so callers need not know the
 * application object.
 */
#pragma once

namespace TesselAppBase {

// Whatever shows the network activity indicator.
class NetworkActivityIndicatorDisplayable {
public:
    virtual ~NetworkActivityIndicatorDisplayable() = default;

    virtual bool isNetworkActivityIndicatorVisible() const = 0;
    virtual void setNetworkActivityIndicatorVisible(bool visible) = 0;

protected:
    // Construction and copying are protected, so holders of this interface cannot slice the object
    // behind it.
    NetworkActivityIndicatorDisplayable() = default;
    NetworkActivityIndicatorDisplayable(const NetworkActivityIndicatorDisplayable&) = default;
    NetworkActivityIndicatorDisplayable& operator=(const NetworkActivityIndicatorDisplayable&) = default;
};

} // namespace TesselAppBase

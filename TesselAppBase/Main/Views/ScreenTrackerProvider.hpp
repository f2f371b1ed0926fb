#pragma once

#include <memory>

namespace TesselAppBase {

class ScreenTracking;

// What every screen receives at creation to reach the screen tracker.
class ScreenTrackerProvider {
public:
    virtual ~ScreenTrackerProvider() = default;

    virtual std::shared_ptr<ScreenTracking> screenTracker() const = 0;

protected:
    ScreenTrackerProvider() = default;
    ScreenTrackerProvider(const ScreenTrackerProvider&) = default;
    ScreenTrackerProvider& operator=(const ScreenTrackerProvider&) = default;
};

} // namespace TesselAppBase

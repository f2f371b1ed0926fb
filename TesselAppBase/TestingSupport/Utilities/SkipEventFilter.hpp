#pragma once

#include "TesselAppBase/Main/Utilities/EventFilters/EventFilter.hpp"

#include <cstdint>
#include <functional>

namespace TesselAppBase {

// Lets every (skipCount + 1)-th action through and drops the ones in between; a dropped action
// is never run later. Not synchronised: one thread per filter.
class SkipEventFilter final : public EventFilter {
public:
    explicit SkipEventFilter(std::uint64_t skipCount = 0) : skipCount_(skipCount) {}

    std::uint64_t skipCount() const { return skipCount_; }
    // Any assignment, of the same count too, starts counting afresh.
    void setSkipCount(std::uint64_t skipCount);

    // Runs the action before returning, or drops it.
    void handle(std::function<void()> action) override;
    void reset() override;

private:
    std::uint64_t skipCount_;
    std::uint64_t handleCallCount_ = 0;
};

} // namespace TesselAppBase

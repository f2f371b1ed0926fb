#include "TesselAppBase/TestingSupport/Utilities/SkipEventFilter.hpp"

namespace TesselAppBase {

void SkipEventFilter::setSkipCount(std::uint64_t skipCount) {
    skipCount_ = skipCount;
    reset();
}

void SkipEventFilter::handle(std::function<void()> action) {
    if (handleCallCount_ == skipCount_) {
        // The action sees the count it was let through at.
        if (action) action();
        handleCallCount_ = 0;
    } else {
        ++handleCallCount_;
    }
}

void SkipEventFilter::reset() { handleCallCount_ = 0; }

} // namespace TesselAppBase

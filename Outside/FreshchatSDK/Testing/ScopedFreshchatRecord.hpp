#pragma once

#include "Outside/FreshchatSDK/Testing/FreshchatRecord.hpp"

namespace FreshchatSDK::Testing {

// While alive, the record starts empty and the answer is the SDK's own; both are reset again on
// destruction.
class ScopedFreshchatRecord {
public:
    ScopedFreshchatRecord() { resetRecord(); }
    ~ScopedFreshchatRecord() { resetRecord(); }
    ScopedFreshchatRecord(const ScopedFreshchatRecord&) = delete;
    ScopedFreshchatRecord& operator=(const ScopedFreshchatRecord&) = delete;
};

} // namespace FreshchatSDK::Testing

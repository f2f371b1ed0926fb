#pragma once

#include "Platform/Foundation/System/OperatingSystemVersion.hpp"

namespace Foundation::Testing {

// While alive, ProcessInfo reports the given operating-system version; the previous one comes
// back on destruction.
class ScopedOperatingSystemVersion {
public:
    explicit ScopedOperatingSystemVersion(OperatingSystemVersion version);
    ~ScopedOperatingSystemVersion();
    ScopedOperatingSystemVersion(const ScopedOperatingSystemVersion&) = delete;
    ScopedOperatingSystemVersion& operator=(const ScopedOperatingSystemVersion&) = delete;

private:
    OperatingSystemVersion previous_;
};

} // namespace Foundation::Testing

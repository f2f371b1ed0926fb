/*
 * Saves the operating-system version in force, sets the given one, and writes the saved value back
 * on destruction.
 */
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"

#include "Platform/Foundation/System/ProcessInfo.hpp"

namespace Foundation::Testing {

ScopedOperatingSystemVersion::ScopedOperatingSystemVersion(OperatingSystemVersion version)
    : previous_(ProcessInfo::processInfo().operatingSystemVersion()) {
    // The initializer list has read the old version by now; after this call it could no longer be
    // read.
    ProcessInfo::processInfo().setOperatingSystemVersion(version);
}

ScopedOperatingSystemVersion::~ScopedOperatingSystemVersion() {
    ProcessInfo::processInfo().setOperatingSystemVersion(previous_);
}

} // namespace Foundation::Testing

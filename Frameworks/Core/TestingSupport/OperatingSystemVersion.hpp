#pragma once

#include "Platform/Foundation/System/OperatingSystemVersion.hpp"

#include <cstdint>

// Test factory added to the platform's version record.
namespace Core::OperatingSystemVersion {

constexpr Foundation::OperatingSystemVersion fake(std::int64_t majorVersion = 0, std::int64_t minorVersion = 0,
                                                  std::int64_t patchVersion = 0) {
    return {majorVersion, minorVersion, patchVersion};
}

} // namespace Core::OperatingSystemVersion

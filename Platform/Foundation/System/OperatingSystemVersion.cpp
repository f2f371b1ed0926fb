/*
 * Joins the three numbers with dots and keeps trailing zeros, so 9, 3, 0 becomes "9.3.0".
 */
#include "Platform/Foundation/System/OperatingSystemVersion.hpp"

namespace Foundation {

std::string OperatingSystemVersion::description() const {
    return std::to_string(majorVersion) + '.' + std::to_string(minorVersion) + '.' + std::to_string(patchVersion);
}

} // namespace Foundation

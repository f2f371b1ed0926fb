/*
 * Calls the system's uname and copies its five texts into fixed-size fields, cutting what doesn't
 * fit and filling the rest with zeros.
 */
#include "Frameworks/Core/Main/Configurations/SystemInformation.hpp"

#include <cstring>
#include <sys/utsname.h>

namespace Core {

namespace {

template <std::size_t N>
void copyField(SystemInformation::Field& to, const char (&from)[N]) {
    const std::size_t length = ::strnlen(from, N);
    // One byte is reserved for the terminator: with a 256-byte field, a text of 300 characters
    // keeps 255, and one of 10 keeps all 10.
    const std::size_t kept = length < to.size() ? length : to.size() - 1;
    std::memcpy(to.data(), from, kept);
    std::memset(to.data() + kept, 0, to.size() - kept);
}

} // namespace

int SystemInformation::uname(SystemInformation& record) {
    struct ::utsname system {};
    // The system fills a local first, so a failure returns before the caller's record is touched.
    if (::uname(&system) != 0) return -1;
    copyField(record.sysname, system.sysname);
    copyField(record.nodename, system.nodename);
    copyField(record.release, system.release);
    copyField(record.version, system.version);
    copyField(record.machine, system.machine);
    return 0;
}

} // namespace Core

#pragma once

#include <array>
#include <cstddef>

namespace Core {

// The system-information record that a uname-shaped function fills: five fields of 256 bytes,
// each a zero-terminated text.
struct SystemInformation {
    static constexpr std::size_t fieldSize = 256;
    using Field = std::array<char, fieldSize>;

    Field sysname{};
    Field nodename{};
    Field release{};
    Field version{};
    Field machine{};

    // The system's uname(2), adapted: fills the record (each text cut to fit) and returns 0, or
    // returns -1 and leaves it unchanged.
    static int uname(SystemInformation& record);
};

} // namespace Core

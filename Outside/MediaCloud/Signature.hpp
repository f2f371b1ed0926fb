#pragma once

#include <cstdint>
#include <string>

namespace MediaCloud {

// An upload's signature and the timestamp (seconds since 1970) it was made for.
struct Signature {
    std::string signature{};
    std::int64_t timestamp = 0;

    friend bool operator==(const Signature&, const Signature&) = default;
};

} // namespace MediaCloud

#pragma once

#include "Platform/Foundation/Coding/NodeRef.hpp"

#include <string_view>

namespace Foundation::detail {

// One member of a keyed value, as a hand-written decode function's container keeps it.
struct MemberEntry {
    std::string_view key;
    NodeRef value;
};

} // namespace Foundation::detail

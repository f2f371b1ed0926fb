#pragma once

#include <cstdint>

namespace BotDefence {

// How the client reads a blocked answer. Any other number means the answer blocks nothing.
enum class BlockType : std::int64_t {
    block = 0,
    captcha = 1,
    none = 2,
};

} // namespace BotDefence

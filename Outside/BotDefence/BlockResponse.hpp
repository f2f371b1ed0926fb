#pragma once

#include "Outside/BotDefence/BlockType.hpp"

#include <string>

namespace BotDefence {

// The client's reading of an answer of the bot-defence layer. A new, empty one is a plain block.
struct BlockResponse {
    BlockType type = BlockType::block;
    // The application the answer was issued for, and the answer's own identifier.
    std::string appId{};
    std::string uuid{};
};

} // namespace BotDefence

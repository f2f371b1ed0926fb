#pragma once

#include "Outside/BotDefence/Testing/BotDefenceControl.hpp"

namespace BotDefence::Testing {

// While alive, the client starts as at launch; it is reset again on destruction.
class ScopedBotDefence {
public:
    ScopedBotDefence() { resetClient(); }
    ~ScopedBotDefence() { resetClient(); }
    ScopedBotDefence(const ScopedBotDefence&) = delete;
    ScopedBotDefence& operator=(const ScopedBotDefence&) = delete;
};

} // namespace BotDefence::Testing

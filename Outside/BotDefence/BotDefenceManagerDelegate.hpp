#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"

#include <optional>

namespace BotDefence {

// Told by the manager, which holds it weakly, about the headers requests must carry.
class BotDefenceManagerDelegate {
public:
    virtual ~BotDefenceManagerDelegate() = default;

    // The manager has started; the headers are those of that moment (absent when it has none).
    // On the main queue.
    virtual void managerReady(const std::optional<Foundation::AnyDictionary>& httpHeaders) = 0;
    // The headers changed; on the thread that changed them.
    virtual void newHeaders(const std::optional<Foundation::AnyDictionary>& httpHeaders) = 0;

protected:
    BotDefenceManagerDelegate() = default;
    BotDefenceManagerDelegate(const BotDefenceManagerDelegate&) = default;
    BotDefenceManagerDelegate& operator=(const BotDefenceManagerDelegate&) = default;
};

} // namespace BotDefence

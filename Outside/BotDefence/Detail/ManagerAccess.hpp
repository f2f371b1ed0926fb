#pragma once

#include "Outside/BotDefence/BotDefenceManager.hpp"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace BotDefence::detail {

// Whether sharedInstance() gives the manager.
std::atomic<bool>& clientAvailable();
// The process's manager, available or not.
const std::shared_ptr<BotDefenceManager>& processManager();

// The manager's private state, for its testing hooks.
struct ManagerAccess {
    enum class Outcome { success, failure, close };

    static void reset(BotDefenceManager& manager);
    static void setHeaders(BotDefenceManager& manager, std::optional<Foundation::AnyDictionary> headers);
    static void setVid(BotDefenceManager& manager, std::optional<std::string> vid);
    static void setReportQueue(BotDefenceManager& manager, std::optional<Dispatch::DispatchQueue> queue);
    static bool complete(const std::shared_ptr<BotDefenceManager>& manager, Outcome outcome);
};

} // namespace BotDefence::detail

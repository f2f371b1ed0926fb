/*
 * Passes each testing call on to the one process-wide manager, either through the shared
 * availability flag or through ManagerAccess, which reaches the manager's private state. Nothing
 * is stored here, so a setting made by one test stays in force until the next reset.
 */
#include "Outside/BotDefence/Testing/BotDefenceControl.hpp"

#include "Outside/BotDefence/Detail/ManagerAccess.hpp"

#include <utility>

namespace BotDefence::Testing {

namespace {

using detail::ManagerAccess;

// Bypasses sharedInstance(), so the hooks still reach the manager while the client is set
// unavailable.
const std::shared_ptr<BotDefenceManager>& manager() { return detail::processManager(); }

} // namespace

void resetClient() {
    detail::clientAvailable().store(true);
    ManagerAccess::reset(*manager());
}

void setClientAvailable(bool available) { detail::clientAvailable().store(available); }

void setHeaders(std::optional<Foundation::AnyDictionary> headers) { ManagerAccess::setHeaders(*manager(), std::move(headers)); }

void setVisitorId(std::optional<std::string> vid) { ManagerAccess::setVid(*manager(), std::move(vid)); }

void setReportQueue(std::optional<Dispatch::DispatchQueue> queue) {
    ManagerAccess::setReportQueue(*manager(), std::move(queue));
}

bool completeCaptcha(CaptchaOutcome outcome) {
    // Success and failure are matched by name; whatever remains, which today is close, becomes
    // close.
    const auto kind = outcome == CaptchaOutcome::success   ? ManagerAccess::Outcome::success
                      : outcome == CaptchaOutcome::failure ? ManagerAccess::Outcome::failure
                                                           : ManagerAccess::Outcome::close;
    return ManagerAccess::complete(manager(), kind);
}

Foundation::AnyDictionary blockAnswer(std::string_view action) {
    return Foundation::AnyDictionary{
        {"appId", "PXtest0001"}, {"action", action}, {"uuid", "9e3c2d6a-0000-4000-8000-000000000001"}};
}

} // namespace BotDefence::Testing

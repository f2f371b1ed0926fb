#pragma once

#include "Outside/BotDefence/Testing/CaptchaOutcome.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Values/AnyDictionary.hpp"

#include <optional>
#include <string>
#include <string_view>

// A test's hand on the process's bot-defence client: what it knows, where it reports, and the
// person answering its captcha.
namespace BotDefence::Testing {

// The client as at launch: available, not started, no delegate, no captcha, reports on the
// completing thread.
void resetClient();
// While false, BotDefenceManager::sharedInstance() gives none.
void setClientAvailable(bool available);

// The client's headers change; its delegate hears newHeaders on this thread.
void setHeaders(std::optional<Foundation::AnyDictionary> headers);
void setVisitorId(std::optional<std::string> vid);
// Where the captcha's outcome is reported from now on; absent: on the thread that completes it.
void setReportQueue(std::optional<Dispatch::DispatchQueue> queue);

// The person finishes the captcha on screen: it is dismissed (animated) and the outcome reported
// once it has gone; at once when the screen it was shown over no longer exists. False, and
// nothing happens, while no captcha is up or it is still appearing. Main thread.
bool completeCaptcha(CaptchaOutcome outcome);

// An answer of the bot-defence layer as the client reads it: "block", "captcha", or any other
// action for one that blocks nothing.
Foundation::AnyDictionary blockAnswer(std::string_view action = "captcha");

} // namespace BotDefence::Testing

#pragma once

#include "Outside/FreshchatSDK/FreshchatCall.hpp"
#include "Platform/Foundation/Values/AnyDictionary.hpp"

#include <optional>
#include <vector>

// A test's hand on the chat SDK: what it was called with, and what it answers.
namespace FreshchatSDK::Testing {

// Every SDK call of the process since the last reset, in order.
std::vector<FreshchatCall> recordedCalls();
// Forgets the calls and the chosen answer.
void resetRecord();

// What isFreshchatNotification answers from now on; absent goes back to recognising the SDK's
// own payloads.
void setNotificationAnswer(std::optional<bool> answer);

// A payload the SDK claims as its own, with the given entries added.
Foundation::AnyDictionary chatPayload(Foundation::AnyDictionary extra = {});

} // namespace FreshchatSDK::Testing

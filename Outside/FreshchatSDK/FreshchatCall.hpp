#pragma once

#include "Outside/FreshchatSDK/FreshchatCallArgument.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace FreshchatSDK {

// One call the SDK received: the receiver's class and address (null for a class method), the
// selector as the SDK names it ("setUserPropertyforKey:withValue:") and the arguments in order.
struct FreshchatCall {
    std::string_view receiverType;
    const void* receiver = nullptr;
    std::string_view selector;
    std::vector<FreshchatCallArgument> arguments;

    // "Freshchat setUserPropertyforKey:withValue:(\"platform\", \"iOS\")", for test messages.
    std::string description() const;

    friend bool operator==(const FreshchatCall&, const FreshchatCall&) = default;
};

} // namespace FreshchatSDK

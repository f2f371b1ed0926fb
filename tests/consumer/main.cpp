/*
 * Exercises a few library pieces from a separate program: a mapped result, the main queue, the
 * support chat and a colour. The checks run in order, and the first to fail prints its name and
 * exits with 1.
 */
#include "Frameworks/SupportDeskKit/Main/CustomerServiceController.hpp"
#include "Outside/FreshchatSDK/Freshchat.hpp"
#include "Outside/FreshchatSDK/FreshchatUser.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"

#include <cstdio>
#include <string>

int main() {
    auto result = Base::Result<int, std::string>::success(41).map([](int v) { return v + 1; });
    if (result.value() != 42) {
        std::puts("consumer failed");
        return 1;
    }

    int ran = 0;
    Dispatch::DispatchQueue::main().async([&ran] { ++ran; });
    // The block runs during drain, on this thread, and drain returns how many it ran. It holds ran
    // by reference, so it must run before main returns.
    if (Dispatch::MainQueue::drain() != 1 || ran != 1) {
        std::puts("consumer failed: main queue");
        return 1;
    }
    // The support chat over its own SDK objects: an empty payload is not the chat's.
    SupportDeskKit::CustomerServiceController chat(std::make_shared<FreshchatSDK::Freshchat>(),
                                                   std::make_shared<FreshchatSDK::FreshchatUser>());
    const auto entryPoint = SupportDeskKit::EntryPoint::fromRawValue("settings");
    // The test for an empty entryPoint comes before its dereference, and short-circuiting relies
    // on that order.
    if (!chat.isFreshchatEnabled() || chat.attemptToHandleRemoteNotification({}) || !entryPoint ||
        entryPoint->rawValue() != "settings") {
        std::puts("consumer failed: support chat");
        return 1;
    }
    // A header from one of UIKit's topic folders, as installed.
    const auto grey = UIKit::UIColor::white(0.5, 1.0);
    // White 0.5 must equal red, green and blue all at 0.5 with the same alpha.
    if (!grey || *grey != *UIKit::UIColor::make(0.5, 0.5, 0.5, 1.0)) {
        std::puts("consumer failed: colour");
        return 1;
    }
    std::puts("consumer ok");
    return 0;
}

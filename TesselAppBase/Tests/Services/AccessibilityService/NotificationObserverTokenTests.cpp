/*
 * Checks that a token holding a notification observer stops deliveries when it ends, whether by an
 * explicit invalidate, by release of its last reference, or by release from inside the observer's
 * own callback. Each test registers on a center of its own, posts one shared name around the
 * moment the token ends, and counts the deliveries.
 */
#include "TesselAppBase/Main/Services/AccessibilityService/NotificationObserverToken.hpp"

#include "Platform/Foundation/Notifications/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

const Foundation::NotificationName& testName() {
    static const Foundation::NotificationName name("NotificationObserverTokenTests.ping");
    return name;
}

struct Registered {
    std::shared_ptr<Foundation::NotificationCenter> center = std::make_shared<Foundation::NotificationCenter>();
    int calls = 0;
    // Declared after center and calls because its initializer uses both. Destruction runs in
    // reverse order, so the token goes first, while the counter reached through the captured this
    // still exists.
    std::shared_ptr<TesselAppBase::NotificationObserverToken> token =
        std::make_shared<TesselAppBase::NotificationObserverToken>(
            center->addObserver(testName(), nullptr, std::nullopt,
                                [this](const Foundation::Notification&) { ++calls; }),
            center);
};

TEST(NotificationObserverToken, InvalidateRemovesTheObserverOnce) {
    Registered registered;
    registered.center->post(testName());
    EXPECT_EQ(registered.calls, 1);

    registered.token->invalidate();
    registered.token->invalidate();
    registered.center->post(testName());
    EXPECT_EQ(registered.calls, 1);
}

TEST(NotificationObserverToken, ReleasingTheTokenRemovesTheObserver) {
    Registered registered;
    registered.token.reset();
    registered.center->post(testName());
    EXPECT_EQ(registered.calls, 0);
}

TEST(NotificationObserverToken, CanBeReleasedFromInsideItsOwnDelivery) {
    auto center = std::make_shared<Foundation::NotificationCenter>();
    int calls = 0;
    std::shared_ptr<TesselAppBase::NotificationObserverToken> token;
    token = std::make_shared<TesselAppBase::NotificationObserverToken>(
        center->addObserver(testName(), nullptr, std::nullopt,
                            [&](const Foundation::Notification&) {
                                ++calls;
                                // Drops the only reference while the callback is still running;
                                // the second post then finds no observer and the count stays at 1.
                                token.reset();
                            }),
        center);
    center->post(testName());
    center->post(testName());
    EXPECT_EQ(calls, 1);
}

} // namespace

/*
 * Checks that the mock token store, used through the SecureUserDataStore interface, starts without
 * a token and then returns exactly the last value set, with an empty string kept distinct from no
 * token.
 */
#include "Frameworks/Core/TestingSupport/MockSecureUserDataStore.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace Core {
namespace {

TEST(MockSecureUserDataStore, KeepsExactlyTheLastTokenGivenAbsentIncluded) {
    std::shared_ptr<SecureUserDataStore> store = std::make_shared<MockSecureUserDataStore>();
    EXPECT_EQ(store->getAccessToken(), std::nullopt);
    store->setAccessToken("token");
    EXPECT_EQ(store->getAccessToken(), "token");
    store->setAccessToken("");
    EXPECT_EQ(store->getAccessToken(), "") << "the empty token is a token";
    store->setAccessToken(std::nullopt);
    EXPECT_EQ(store->getAccessToken(), std::nullopt);
}

} // namespace
} // namespace Core

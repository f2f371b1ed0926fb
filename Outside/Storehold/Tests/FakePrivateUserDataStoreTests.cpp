/*
 * Drives a fake user store from the outside: a test plants elements or a failure, makes the calls
 * that production code would make, then reads back the list, the recorded calls and the notice
 * counters. Observers receive the changes that a test hands to report, for as long as their token
 * is valid. Each test builds its own store, so nothing carries over between them.
 */
#include "Outside/Storehold/Testing/FakePrivateUserDataStore.hpp"

#include "Outside/Storehold/DatabaseError.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Entityset::PrivateUser;
using Storehold::Testing::FakePrivateUserDataStore;
using Change = FakePrivateUserDataStore::Change;
using Element = FakePrivateUserDataStore::Element;

PrivateUser user(std::int64_t id, std::string name) {
    PrivateUser value;
    value.id = id;
    value.name = std::move(name);
    return value;
}

TEST(FakePrivateUserDataStoreTests, StoringPutsTheUserFirstAndAFailureIsThrownAndStillRecorded) {
    FakePrivateUserDataStore store;
    const auto damaged = Base::makeAnyError(Storehold::DatabaseError(Storehold::DatabaseError::Kind::corrupt, 11, "x"));
    store.setElements({Element::failure(damaged), Element::success(user(1, "old"))});

    // The list goes from {failure, old 1} to {new 1, failure}: the element with the same id is
    // replaced, not duplicated, and the failed element moves back one place.
    store.storePrivateUser(user(1, "new"));
    const auto elements = store.elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].value(), user(1, "new"));
    EXPECT_TRUE(elements[1].isFailure());

    store.setStoreFailure(std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_THROW(store.storePrivateUser(user(2, "lost")), std::runtime_error);
    // The refused call is recorded after the successful one, yet the list still counts 2, so user
    // 2 was not added.
    EXPECT_EQ(store.storeCalls(), (std::vector<PrivateUser>{user(1, "new"), user(2, "lost")}));
    EXPECT_EQ(store.privateUsers().count(), 2u);
}

TEST(FakePrivateUserDataStoreTests, ReportsReachOnlyObserversWhoseTokensAreValid) {
    FakePrivateUserDataStore store;
    int kept = 0;
    int ended = 0;
    auto keptToken = store.observePrivateUsers([&](Change) { ++kept; });
    auto endedToken = store.observePrivateUsers([&](Change) { ++ended; });
    EXPECT_EQ(store.observerCount(), 2u);

    store.report(Change::update(store.privateUsers()));
    endedToken->invalidate();
    // Neither observer looks at the change it is given, so an error without a cause is enough
    // here.
    store.report(Change::error(nullptr));
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(store.observerCount(), 1u);

    store.userDidSaveRecipe();
    store.userDidRemoveSavedRecipe();
    store.userDidRemoveSavedRecipe();
    EXPECT_EQ(store.savedRecipeNotices(), 1);
    EXPECT_EQ(store.removedRecipeNotices(), 2);
}

TEST(FakePrivateUserDataStoreTests, ATokenMayOutliveTheStore) {
    std::shared_ptr<Storehold::HandlerToken> token;
    {
        FakePrivateUserDataStore store;
        token = store.observePrivateUsers([](Change) {});
    }
    // The store is already gone when the token is released, so ending the observation must not
    // depend on it.
    token.reset();
}

} // namespace

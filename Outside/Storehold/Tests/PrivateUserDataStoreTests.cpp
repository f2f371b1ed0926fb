/*
 * Tests the persistent user store against a database file in a temporary folder. A stored user
 * becomes a row with an id, a sequence and encoded data, and collections obtained from the store
 * read those rows live, the latest first. Reports to observers travel through the main queue, so a
 * test must drain it before checking what was heard. Where a test needs a damaged row, it inserts
 * one through the store's own database, bypassing the encoding. Storing throws on failure, whereas
 * recipe notices log it.
 */
#include "Outside/Storehold/PrivateUserDataStore.hpp"

#include "Outside/Storehold/Tests/FileBytes.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Entityset::PrivateUser;
using Storehold::Database;
using Storehold::DatabaseConnection;
using Storehold::DatabaseError;
using Storehold::PrivateUserDataStore;
using Change = Storehold::ResultsCollectionChange<PrivateUser>;
using Foundation::Testing::TemporaryDirectory;

// Fills in many fields, including the nested image, so that comparing whole users shows a field
// lost in storage. The count of 3 is the starting point for the bookmark test.
PrivateUser aiko() {
    PrivateUser user;
    user.id = 7;
    user.name = "Aiko";
    user.kitovaId = "aiko_cooks";
    user.email = "aiko@example.com";
    user.image = Entityset::Image{"img-1", Foundation::URL::fromString("https://img.example.com/img-1"), "v=2"};
    user.isRegistered = true;
    user.bookmarksCount = 3;
    user.is2d7sUser = true;
    return user;
}

PrivateUser bruno() {
    PrivateUser user;
    user.id = 9;
    user.name = "Bruno";
    return user;
}

// Gives -1 for an element that failed to decode, so positions in the result still match positions
// in the list.
std::vector<std::int64_t> ids(const Storehold::ResultsCollection<PrivateUser>& users) {
    std::vector<std::int64_t> result;
    for (const auto& element : *users.snapshot()) result.push_back(element.isSuccess() ? element.successValue().id : -1);
    return result;
}

class PrivateUserDataStoreTests : public testing::Test {
protected:
    // Runs reports still queued when a test ends; otherwise they would run during a later test.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // Each call opens the same path, so calling it again within a test stands for reopening the
    // app's data.
    std::shared_ptr<PrivateUserDataStore> makeStore() {
        return std::make_shared<PrivateUserDataStore>(Database::make(folder.url("default.realm")));
    }

    // The fixture is built anew for each test, so each one starts with an empty folder.
    TemporaryDirectory folder{"StoreholdTests"};
};

TEST_F(PrivateUserDataStoreTests, StoresUsersTheLatestFirstAndReadsThemBackAfterReopening) {
    auto store = makeStore();
    const auto users = store->privateUsers();
    EXPECT_FALSE(users.first().has_value());

    store->storePrivateUser(aiko());
    EXPECT_EQ(users.first()->value(), aiko()) << "the collection is live and keeps every field";

    store->storePrivateUser(bruno());
    EXPECT_EQ(ids(users), (std::vector<std::int64_t>{9, 7}));

    PrivateUser renamed = aiko();
    renamed.name = "Aiko T.";
    store->storePrivateUser(renamed);
    EXPECT_EQ(ids(users), (std::vector<std::int64_t>{7, 9})) << "storing again replaces the record and makes it first";

    store.reset();
    Dispatch::MainQueue::drain();
    auto reopened = makeStore();
    EXPECT_EQ(reopened->privateUsers().first()->value(), renamed);
    EXPECT_EQ(reopened->privateUsers().count(), 2u);
}

TEST_F(PrivateUserDataStoreTests, AStoredRecordThatNoLongerDecodesIsAnErrorElementInItsPlace) {
    auto store = makeStore();
    store->storePrivateUser(bruno());
    store->database()->write([](DatabaseConnection& connection) {
        // As an older build might have left it: a required field missing.
        auto insert = connection.prepare("INSERT INTO private_users (id, sequence, data) VALUES (?1, ?2, ?3)");
        // Sequence 100 places this row ahead of the user stored before it, since higher sequences
        // come first. The JSON holds an id and nothing else, which is enough for the row to be
        // read but not decoded.
        insert.bindInt64(1, 5).bindInt64(2, 100).bindText(3, R"({"id": 5})");
        insert.run();
    });

    const auto users = store->privateUsers();
    ASSERT_EQ(users.count(), 2u);
    ASSERT_TRUE(users.first()->isFailure());
    // The element keeps the decoder's own error type, so callers can tell a decoding failure from
    // a database one.
    EXPECT_NE(std::dynamic_pointer_cast<const Foundation::DecodingError>(*users.first()->error()), nullptr);
    EXPECT_EQ(users[1].value(), bruno());
}

TEST_F(PrivateUserDataStoreTests, ObserversHearTheInitialUsersThenEachStoreAfterItCommitted) {
    auto store = makeStore();
    store->storePrivateUser(bruno());
    std::vector<std::size_t> kinds;
    std::vector<std::vector<std::int64_t>> seen;
    auto token = store->observePrivateUsers([&](Change change) {
        EXPECT_TRUE(Dispatch::isMainThread());
        kinds.push_back(change.index());
        // Unwraps a change that carries a collection; an error or invalidated change has none and
        // would make this throw.
        seen.push_back(ids(change.result()->value().value()));
    });

    store->storePrivateUser(aiko());
    EXPECT_TRUE(kinds.empty()) << "reports come later, on the main queue";
    Dispatch::MainQueue::drain();
    // Index 0 is the initial report and 1 an update, so registering and one store give exactly
    // these two, in this order.
    EXPECT_EQ(kinds, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(seen.back(), (std::vector<std::int64_t>{7, 9}));

    token->invalidate();
    store->storePrivateUser(bruno());
    // Draining gives a wrongly queued report the chance to arrive, without which the unchanged
    // count would prove nothing.
    Dispatch::MainQueue::drain();
    EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(PrivateUserDataStoreTests, SavedAndRemovedNoticesAdjustTheFirstUsersBookmarkCountNeverBelowZero) {
    auto store = makeStore();
    store->userDidSaveRecipe();  // no user yet: nothing to adjust
    EXPECT_TRUE(store->privateUsers().isEmpty());

    store->storePrivateUser(bruno());
    store->storePrivateUser(aiko());
    store->userDidSaveRecipe();
    store->userDidSaveRecipe();
    // The user stored last is first and started at 3, so two saves make 5.
    EXPECT_EQ(store->privateUsers().first()->value()->bookmarksCount, 5);
    EXPECT_EQ(store->privateUsers()[1].value()->bookmarksCount, 0) << "only the first user";

    // Seven removals from 5 would reach -2; the count stops at 0 instead.
    for (int i = 0; i < 7; ++i) store->userDidRemoveSavedRecipe();
    PrivateUser expected = aiko();
    expected.bookmarksCount = 0;
    EXPECT_EQ(store->privateUsers().first()->value(), expected) << "nothing else of the user changes";
}

TEST_F(PrivateUserDataStoreTests, ANoticeThatCannotBeRecordedIsLoggedAndChangesNothing) {
    auto store = makeStore();
    store->database()->write([](DatabaseConnection& connection) {
        auto insert = connection.prepare("INSERT INTO private_users (id, sequence, data) VALUES (1, 1, ?1)");
        // The notice has to decode the first user to change its count, and this text makes that
        // impossible.
        insert.bindText(1, "not json");
        insert.run();
    });
    // The sink must exist before the notice is sent, so that it catches the log record.
    Foundation::Testing::RecordingLogSink logs;
    store->userDidSaveRecipe();

    const auto records = logs.records("Storehold", "PrivateUserDataStore");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].message.find("a saved recipe"), std::string::npos) << records[0].message;
    EXPECT_TRUE(store->privateUsers().first()->isFailure());
}

TEST_F(PrivateUserDataStoreTests, StoringFailsWithTheDatabasesErrorWhenItCannotOpen) {
    // A plain file stands where the database path needs a folder, so opening fails on any account,
    // whatever its permissions.
    StoreholdTests::write(folder / "file", "not a folder");
    // Building the store does not fail; the error surfaces at the first write, which is why this
    // line sits outside the try block.
    PrivateUserDataStore store(Database::make(folder.url("file/default.realm")));
    try {
        store.storePrivateUser(aiko());
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), DatabaseError::Kind::unavailable);
    }
    store.userDidRemoveSavedRecipe();  // logged, never thrown
    // Reading from a database that cannot open gives an empty list, not an exception.
    EXPECT_TRUE(store.privateUsers().isEmpty());
}

} // namespace

/*
 * Checks that comments and cooksnaps survive a trip through a database file in a temporary folder,
 * and that each write with an effect reports its changes by id. A test writes through a store,
 * drains the main queue by hand and compares what the observer collected. Reports wait in that
 * queue until the drain, so an expectation on them placed before it would see nothing.
 */
#include "Outside/Storehold/CommentDataStore.hpp"
#include "Outside/Storehold/CooksnapsDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Entityset::Comment;
using Storehold::CommentDataStore;
using Storehold::CommentDataStoreChange;
using Storehold::CooksnapsDataStore;
using Storehold::CooksnapsDataStoreChange;
using Storehold::Database;
using Foundation::Testing::TemporaryDirectory;

// The half second in createdAt makes the equality checks fail if a store keeps whole seconds only.
Comment comment(std::int64_t id, std::string body) {
    Comment result;
    result.id = id;
    result.body = std::move(body);
    result.createdAt = Foundation::Date(700000000.5);
    return result;
}

// A thread that uses every field: a label, attachments, a commentable, and replies two levels
// deep, one with an empty (present) reply list and one without.
Comment thread() {
    Comment root = comment(1, "Root");
    root.user.id = 3;
    root.user.name = "Ana";
    root.editedAt = Foundation::Date(700000100);
    // The counts are stored as given: the tree built here has two direct replies and three in all,
    // not 5, so a store that recounted them would fail the comparison.
    root.repliesCount = 2;
    root.totalRepliesCount = 5;
    root.cursor = "c1";
    root.label = Comment::Label::cooksnap;
    root.attachments = std::vector<Entityset::CommentAttachment>{{9, 1, Entityset::Image{"img-9", std::nullopt, ""}}};
    root.mentions = {Entityset::Mention{5, "m"}};
    root.clickAction = Comment::ClickAction::showCommentable;
    root.commentable = {44, "Soup", Comment::Commentable::Model::recipe, {3, "Ana", "k3", std::nullopt, std::nullopt},
                        std::nullopt};
    root.root = true;
    Comment first = comment(2, "First");
    first.parentId = 1;
    // Comment 2 has a list with nothing in it and comment 4 has no list; the two must not read
    // back as the same.
    first.replies = std::vector<Comment>{};
    Comment second = comment(3, "Second");
    second.parentId = 1;
    Comment nested = comment(4, "Nested");
    // Comment 4 sits inside comment 3's replies but names comment 1 as its parent, so the nesting
    // cannot be rebuilt from parentId alone.
    nested.parentId = 1;
    second.replies = std::vector<Comment>{nested};
    root.replies = std::vector<Comment>{first, second};
    return root;
}

class CommentDataStoreTests : public testing::Test {
protected:
    // Runs reports still queued while the fixture's members exist, so none is left for the next
    // test.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    TemporaryDirectory folder{"StoreholdTests"};
    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // database takes its path, and it goes away after the fixture has let go of the database.
    const std::shared_ptr<Database> database = Database::make(folder.url("default.realm"));
    CommentDataStore store{database};
};

TEST_F(CommentDataStoreTests, AThreadRoundTripsWithEveryField) {
    store.saveComments({thread(), comment(7, "Other")});
    EXPECT_EQ(store.comment(1), thread());
    EXPECT_EQ(store.comment(7), comment(7, "Other"));
    EXPECT_EQ(store.comment(8), std::nullopt);
    // A second store on the same file reads the same.
    EXPECT_EQ(CommentDataStore(database).comment(1), thread());
}

TEST_F(CommentDataStoreTests, EachWriteReportsItsChangesByIdOnTheMainQueue) {
    std::vector<Storehold::CommentDataStoreReadable::Changes> heard;
    auto token = store.observeChanges([&](const auto& changes) {
        EXPECT_TRUE(Dispatch::DispatchQueue::main().isCurrent());
        heard.push_back(changes);
    });
    store.saveComments({comment(1, "a"), comment(2, "b")});
    EXPECT_TRUE(heard.empty()) << "reports come later, on the main queue";
    Dispatch::MainQueue::drain();
    store.saveComments({comment(2, "b2"), comment(3, "c")});
    store.markCommentAsDeleted(1);
    store.markCommentAsDeleted(1);   // already marked: no change
    store.markCommentAsDeleted(99);  // not stored: no change
    Dispatch::MainQueue::drain();

    using Changes = Storehold::CommentDataStoreReadable::Changes;
    // Five writes give three batches: id 2 is updated on its second save because it is already
    // stored, and the two marks without effect send no batch at all, not an empty one.
    EXPECT_EQ(heard, (std::vector<Changes>{
                         {{1, CommentDataStoreChange::inserted}, {2, CommentDataStoreChange::inserted}},
                         {{2, CommentDataStoreChange::updated}, {3, CommentDataStoreChange::inserted}},
                         {{1, CommentDataStoreChange::deleted}},
                     }));

    token->invalidate();
    store.saveComments({comment(4, "d")});
    Dispatch::MainQueue::drain();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(CommentDataStoreTests, ADeletedCommentReadsAbsentAndStaysDeletedWhenSavedAgain) {
    store.saveComments({comment(1, "a")});
    store.markCommentAsDeleted(1);
    EXPECT_EQ(store.comment(1), std::nullopt);
    // Saving id 1 again must not clear its deleted mark, so data that arrives late cannot bring
    // the comment back.
    store.saveComments({comment(1, "again")});
    EXPECT_EQ(store.comment(1), std::nullopt);
}

TEST(CooksnapsDataStoreTests, ItemsAreStoredReplacedAndRemovedWithTheirChanges) {
    TemporaryDirectory folder{"StoreholdTests"};
    CooksnapsDataStore store(Database::make(folder.url("default.realm")));
    std::vector<Storehold::CooksnapsDataStoreReadable::Changes> heard;
    const auto token = store.observeCooksnaps([&](const auto& changes) { heard.push_back(changes); });

    store.storeCooksnaps({{1, "one"}, {2, "two"}});
    store.storeCooksnap(comment(2, "two, edited"));
    store.removeCooksnap(1);
    // Id 1 is already gone, so this call adds no batch: four writes, three reports.
    store.removeCooksnap(1);
    Dispatch::MainQueue::drain();

    EXPECT_EQ(store.cooksnaps(), (std::vector<Storehold::CooksnapsDataStoreItem>{{2, "two, edited"}}));
    EXPECT_EQ(store.cooksnap(1), std::nullopt);
    using Changes = Storehold::CooksnapsDataStoreReadable::Changes;
    EXPECT_EQ(heard, (std::vector<Changes>{
                         {{1, CooksnapsDataStoreChange::inserted}, {2, CooksnapsDataStoreChange::inserted}},
                         {{2, CooksnapsDataStoreChange::updated}},
                         {{1, CooksnapsDataStoreChange::removed}},
                     }));
}

} // namespace

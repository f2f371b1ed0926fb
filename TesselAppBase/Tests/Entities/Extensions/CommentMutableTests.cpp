/*
 * Checks the functions that return a changed copy of a comment, and two small helpers for images
 * and comment sources. The copy tests build a root comment whose counts can disagree with its
 * reply list, apply one operation, and compare the list, the counts and often the whole value. The
 * main rule under test is when a count is recomputed from the list and when it is left alone.
 */
#include "TesselAppBase/Main/Entities/Extensions/Comment+Mutable.hpp"
#include "TesselAppBase/Main/Entities/Extensions/Comment+PrimaryImageSupport.hpp"
#include "TesselAppBase/Main/Services/CommentsService/CommentSourceType.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace TesselAppBase;
using Entityset::Comment;

// The default body lets a test tell an untouched reply from a replacement with the same id but
// another body.
Comment reply(std::int64_t id, std::string body = "r") {
    return Comment{.id = id, .body = std::move(body)};
}

// Fields the operations must leave alone get values of their own, so losing one shows up when
// whole comments are compared. Both counts are parameters because several tests need them out of
// step with the list.
Comment thread(std::optional<std::vector<Comment>> replies, std::int64_t repliesCount, std::int64_t total) {
    return Comment{.id = 1,
                   .body = "root",
                   .editedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(5),
                   .repliesCount = repliesCount,
                   .totalRepliesCount = total,
                   .cursor = "cur",
                   .label = Comment::Label::cooksnap,
                   .replies = std::move(replies),
                   .root = true};
}

// value() throws when there is no list, so a missing list fails the test and cannot pass as an
// empty one.
std::vector<std::int64_t> ids(const Comment& comment) {
    std::vector<std::int64_t> out;
    for (const auto& element : comment.replies.value()) out.push_back(element.id);
    return out;
}

// The new reply count is the length of the remaining list, and the total drops by the old count
// minus the new one. With replies 2, 3, 3, 4, a count of 4 and a total of 10, removing 3 leaves
// two replies and a total of 10 - (4 - 2) = 8.
TEST(CommentCopyByRemovingReply, FollowsTheCountRule) {
    struct Case {
        std::vector<std::int64_t> replies;
        std::int64_t removed, repliesCount, total;
        std::vector<std::int64_t> expected;
        std::int64_t expectedCount, expectedTotal;
    };
    const Case cases[] = {
        {{2, 3, 4}, 3, 3, 10, {2, 4}, 2, 9},
        {{2, 3, 3, 4}, 3, 4, 10, {2, 4}, 2, 8},    // every match goes
        {{2, 3}, 9, 2, 10, {2, 3}, 2, 10},         // not there, counts agreed
        {{2, 3}, 9, 5, 10, {2, 3}, 2, 7},          // not there, count was ahead of the list
        {{3}, 3, 1, 1, {}, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<Comment> replies;
        for (auto id : c.replies) replies.push_back(reply(id));
        const auto before = thread(replies, c.repliesCount, c.total);
        const auto after = copyByRemovingReply(before, reply(c.removed));
        EXPECT_EQ(ids(after), c.expected) << c.removed;
        EXPECT_EQ(after.repliesCount, c.expectedCount);
        EXPECT_EQ(after.totalRepliesCount, c.expectedTotal);
        // Restoring the three fields that may change and comparing the whole comment catches a
        // change in any other compared field.
        auto rest = after;
        rest.replies = before.replies;
        rest.repliesCount = before.repliesCount;
        rest.totalRepliesCount = before.totalRepliesCount;
        EXPECT_EQ(rest, before) << "no other field changes";
    }
}

TEST(CommentCopyOperations, LeaveACommentWithoutRepliesAlone) {
    // With no list there is nothing to recount, so the counts stay at 3 and 10 and do not fall to
    // zero.
    const auto none = thread(std::nullopt, 3, 10);
    EXPECT_EQ(copyByRemovingReply(none, reply(2)), none);
    EXPECT_EQ(copyByUpdatingReply(none, reply(2)), none);
}

TEST(CommentCopyByAddingPreviousReplies, PutsThemInFront) {
    const auto present = thread(std::vector{reply(3), reply(4)}, 2, 10);
    // Reply 3 is in both lists and stays twice, as overlaps are not merged. The count becomes 3 +
    // 2 = 5, while the total stays at 10.
    const auto joined = copyByAddingPreviousReplies(present, {reply(1), reply(2), reply(3)});
    EXPECT_EQ(ids(joined), (std::vector<std::int64_t>{1, 2, 3, 3, 4}));
    EXPECT_EQ(joined.repliesCount, 5);
    EXPECT_EQ(joined.totalRepliesCount, 10);

    // A missing list is treated as an empty one, and the old count of 7 gives way to the real
    // length of 2.
    const auto fromNone = copyByAddingPreviousReplies(thread(std::nullopt, 7, 10), {reply(1), reply(2)});
    EXPECT_EQ(ids(fromNone), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(fromNone.repliesCount, 2);

    // Adding nothing to a missing list still creates a list, so the result is present and empty.
    const auto empty = copyByAddingPreviousReplies(thread(std::nullopt, 7, 10), {});
    ASSERT_TRUE(empty.replies);
    EXPECT_TRUE(empty.replies->empty());
    EXPECT_EQ(empty.repliesCount, 0);
}

TEST(CommentCopyByUpdatingReply, ReplacesOnlyTheFirstMatch) {
    // The count of 1 is wrong on purpose: a match recounts it to 4, while the search for reply 9
    // finds nothing and leaves it at 1.
    const auto present = thread(std::vector{reply(2), reply(3), reply(3), reply(4)}, 1, 10);
    const auto updated = copyByUpdatingReply(present, reply(3, "new"));
    ASSERT_EQ(updated.replies->size(), 4u);
    EXPECT_EQ((*updated.replies)[1].body, "new");
    EXPECT_EQ((*updated.replies)[2].body, "r");
    EXPECT_EQ(updated.repliesCount, 4);
    EXPECT_EQ(updated.totalRepliesCount, 10);

    EXPECT_EQ(copyByUpdatingReply(present, reply(9, "new")), present) << "no match: unchanged, count included";
}

TEST(CommentCopyByUpdatingBodyAndCount, ChangeOneFieldEach) {
    const auto present = thread(std::vector{reply(2)}, 1, 10);
    auto expected = present;
    expected.body = "edited";
    EXPECT_EQ(copyByUpdatingBody(present, "edited"), expected) << "the edit date stays";
    expected = present;
    expected.repliesCount = 6;
    // The given count is stored as it is, although the list holds one reply, and the total does
    // not follow it.
    EXPECT_EQ(copyByUpdatingRepliesCount(present, 6), expected);
}

TEST(CommentPrimaryImage, IsTheFirstAttachmentsImage) {
    auto comment = thread(std::nullopt, 0, 0);
    EXPECT_FALSE(primaryImage(comment));
    // Makes the attachment list present but empty, a separate case from the missing list above;
    // neither gives an image.
    comment.attachments.emplace();
    EXPECT_FALSE(primaryImage(comment));
    comment.attachments = {{.id = 1, .image = {.id = "a"}}, {.id = 2, .image = {.id = "b"}}};
    EXPECT_EQ(primaryImage(comment), (Entityset::Image{.id = "a"}));
}

TEST(CommentSourceType, EqualOnlyForTheSameCaseAndId) {
    EXPECT_EQ(CommentSourceType::recipe(5), CommentSourceType::recipe(5));
    // The same id under another case is a different source, so the id alone does not identify one.
    EXPECT_NE(CommentSourceType::recipe(5), CommentSourceType::tip(5));
    EXPECT_NE(CommentSourceType::recipe(5), CommentSourceType::recipe(6));
    EXPECT_EQ(CommentSourceType::tip(5).asTip().id, 5);
    EXPECT_TRUE(CommentSourceType::recipe(1).isRecipe());
}

} // namespace

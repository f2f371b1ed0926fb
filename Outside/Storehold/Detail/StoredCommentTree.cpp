/*
 * Converts a comment thread to and from a flat JSON list of nodes. Encoding walks the thread depth
 * first, and each node records the position of its parent in the list. Decoding goes through the
 * list once with a shared position, and takes the nodes that name the current one as parent for
 * its replies. The order of the nodes is therefore part of the stored form, and data that breaks
 * it is refused with a decoding error.
 */
#include "Outside/Storehold/Detail/StoredCommentTree.hpp"

#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Storehold::detail {

namespace {

using Entityset::Comment;

// The stored form of one attachment, copied field by field in both directions.
struct Attachment {
    std::int64_t id = 0;
    std::int64_t commentId = 0;
    Entityset::Image image{};

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &Attachment::id), Foundation::key("comment_id", &Attachment::commentId),
                               Foundation::key("image", &Attachment::image));
};

// One comment of the thread; `parent` is the position of the comment whose replies hold it.
struct Node {
    // Empty for the root. This is a position in the node list, unlike `parentId`, which is the
    // comment's own field and plays no part in rebuilding the thread.
    std::optional<std::int64_t> parent{};
    // Tells a comment with an empty reply list from one with no list at all, which the other nodes
    // cannot show.
    bool hasReplies = false;
    std::int64_t id = 0;
    std::string body{};
    Entityset::User user{};
    Foundation::Date createdAt{};
    std::optional<Foundation::Date> editedAt{};
    std::optional<std::int64_t> parentId{};
    std::int64_t repliesCount = 0;
    std::int64_t totalRepliesCount = 0;
    std::string cursor{};
    // Held as raw text, like the click action and the model, and matched to a known value only
    // when the comment is rebuilt.
    std::optional<std::string> label{};
    std::optional<std::vector<Attachment>> attachments{};
    std::vector<Entityset::Mention> mentions{};
    std::string clickAction{};
    std::int64_t commentableId = 0;
    std::optional<std::string> commentableHeading{};
    std::string commentableModel{};
    Entityset::UserThumbnail commentableUser{};
    std::optional<Entityset::Image> commentableImage{};
    bool root = false;

    // These names are what the stored data holds, so renaming one changes how comments already
    // written are read.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("parent", &Node::parent), Foundation::key("has_replies", &Node::hasReplies),
        Foundation::key("id", &Node::id), Foundation::key("body", &Node::body), Foundation::key("user", &Node::user),
        Foundation::key("created_at", &Node::createdAt), Foundation::key("edited_at", &Node::editedAt),
        Foundation::key("parent_id", &Node::parentId), Foundation::key("replies_count", &Node::repliesCount),
        Foundation::key("total_replies_count", &Node::totalRepliesCount), Foundation::key("cursor", &Node::cursor),
        Foundation::key("label", &Node::label), Foundation::key("attachments", &Node::attachments),
        Foundation::key("mentions", &Node::mentions), Foundation::key("click_action", &Node::clickAction),
        Foundation::key("commentable_id", &Node::commentableId),
        Foundation::key("commentable_heading", &Node::commentableHeading),
        Foundation::key("commentable_model", &Node::commentableModel),
        Foundation::key("commentable_user", &Node::commentableUser),
        Foundation::key("commentable_image", &Node::commentableImage), Foundation::key("root", &Node::root));
};

// The outermost JSON object, whose one key holds the whole thread.
struct Tree {
    std::vector<Node> nodes{};
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("nodes", &Tree::nodes));
};

// Appends the comment and then its replies, each with its own subtree. A root A with replies B and
// D, where B has a reply C, gives A, B, C, D with the parents none, 0, 1, 0. The recursion goes as
// deep as the thread is nested.
void flatten(const Comment& comment, std::optional<std::int64_t> parent, std::vector<Node>& nodes) {
    Node node;
    node.parent = parent;
    node.hasReplies = comment.replies.has_value();
    node.id = comment.id;
    node.body = comment.body;
    node.user = comment.user;
    node.createdAt = comment.createdAt;
    node.editedAt = comment.editedAt;
    node.parentId = comment.parentId;
    node.repliesCount = comment.repliesCount;
    node.totalRepliesCount = comment.totalRepliesCount;
    node.cursor = comment.cursor;
    if (comment.label) node.label = std::string(comment.label->rawValue());
    if (comment.attachments) {
        node.attachments.emplace();
        for (const auto& attachment : *comment.attachments)
            node.attachments->push_back({attachment.id, attachment.commentId, attachment.image});
    }
    node.mentions = comment.mentions;
    node.clickAction = std::string(comment.clickAction.rawValue());
    node.commentableId = comment.commentable.id;
    node.commentableHeading = comment.commentable.heading;
    node.commentableModel = std::string(comment.commentable.model.rawValue());
    node.commentableUser = comment.commentable.user;
    node.commentableImage = comment.commentable.image;
    node.root = comment.root;
    // The size before the append is the index this node gets, and its direct replies record it as
    // their parent.
    const auto position = static_cast<std::int64_t>(nodes.size());
    nodes.push_back(std::move(node));
    if (comment.replies)
        for (const auto& reply : *comment.replies) flatten(reply, position, nodes);
}

// Unwraps a value looked up from stored text, or refuses the whole comment when the text matches
// nothing; `what` ends the error message.
template <class T>
T known(std::optional<T> value, const char* what) {
    if (!value) throw Foundation::DecodingError::dataCorrupted({}, std::string("A stored comment has an unknown ") + what);
    return *value;
}

// Moves the text and images out of the node, so a node can be converted only once. The replies are
// left to the caller.
Comment comment(Node& node) {
    Comment comment;
    comment.id = node.id;
    comment.body = std::move(node.body);
    comment.user = std::move(node.user);
    comment.createdAt = node.createdAt;
    comment.editedAt = node.editedAt;
    comment.parentId = node.parentId;
    comment.repliesCount = node.repliesCount;
    comment.totalRepliesCount = node.totalRepliesCount;
    comment.cursor = std::move(node.cursor);
    if (node.label) comment.label = known(Comment::Label::fromRawValue(*node.label), "label");
    if (node.attachments) {
        comment.attachments.emplace();
        for (auto& attachment : *node.attachments)
            comment.attachments->push_back({attachment.id, attachment.commentId, std::move(attachment.image)});
    }
    comment.mentions = std::move(node.mentions);
    comment.clickAction = known(Comment::ClickAction::fromRawValue(node.clickAction), "click action");
    comment.commentable = {node.commentableId, std::move(node.commentableHeading),
                           known(Comment::Commentable::Model::fromRawValue(node.commentableModel), "model"),
                           std::move(node.commentableUser), std::move(node.commentableImage)};
    comment.root = node.root;
    // Creates the list even when no reply follows, so an empty list comes back as empty and not as
    // missing.
    if (node.hasReplies) comment.replies.emplace();
    return comment;
}

// The thread below position `at`, which is the first of its subtree.
Comment rebuild(std::vector<Node>& nodes, std::size_t& at) {
    const auto position = static_cast<std::int64_t>(at);
    // Steps past this node before looking for replies, so `at` now stands on the first possible
    // one.
    Comment result = comment(nodes[at++]);
    // With the parents none, 0, 1, 0, node 1 takes node 2 as its reply. Node 3 names 0, so the
    // calls for nodes 2 and 1 return and the root takes it. A node without a parent equals no
    // position and ends every loop.
    while (at < nodes.size() && nodes[at].parent == position) {
        // The node was stored as having no list, yet another names it as its parent, so the data
        // contradicts itself.
        if (!result.replies) throw Foundation::DecodingError::dataCorrupted({}, "A stored reply has no reply list");
        result.replies->push_back(rebuild(nodes, at));
    }
    return result;
}

} // namespace

Foundation::Data encodeStoredComment(const Comment& comment) {
    Tree tree;
    flatten(comment, std::nullopt, tree.nodes);
    return Foundation::JSONEncoder().encode(tree);
}

Comment decodeStoredComment(const Foundation::Data& data) {
    Tree tree = Foundation::JSONDecoder().decode<Tree>(data);
    // Emptiness is tested first because the second test reads node 0, and `rebuild` needs a node
    // to start from.
    if (tree.nodes.empty() || tree.nodes[0].parent)
        throw Foundation::DecodingError::dataCorrupted({}, "A stored comment has no root");
    std::size_t at = 0;
    Comment result = rebuild(tree.nodes, at);
    // The root's loop stops at the first node that fits nowhere. With the parents none, 0, 5 it
    // stops at position 2 of 3, and the thread is refused instead of losing a reply.
    if (at != tree.nodes.size()) throw Foundation::DecodingError::dataCorrupted({}, "A stored comment has stray replies");
    return result;
}

} // namespace Storehold::detail

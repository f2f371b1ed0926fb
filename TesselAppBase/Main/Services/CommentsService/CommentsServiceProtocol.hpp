/*
 * Sets the contract for reading, writing and reporting comments, independent of the server and
 * store behind it. Calls fall into two groups: those that take a completion and answer later with
 * a value or a network error, and those that work on the local store and give no result. The paged
 * loads also return their request, and the subscription returns a token, so that the caller can
 * keep a hold on them.
 */
#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/Comment.hpp"
#include "Outside/Entityset/CommentResponse.hpp"
#include "Outside/Entityset/CursorPaginationParams.hpp"
#include "Outside/Entityset/PagedComment.hpp"
#include "Outside/Entityset/ReplyPreviewResponse.hpp"
#include "Outside/Storehold/CommentDataStoreReadable.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"
#include "TesselAppBase/Main/Services/CommentsService/CommentSourceType.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TesselAppBase {

// Comments and replies on recipes and tips, with the local comment store. Completions run on the
// main queue; the store-only operations run at once on the caller's thread.
class CommentsServiceProtocol {
public:
    // Carries either the value or the network error, so a caller must test which one it has before
    // reading. Store errors have no place in this type.
    template <class T>
    using Completion = std::function<void(Base::Result<T, Endpointry::NetworkError>)>;
    using VoidCompletion = std::function<void(Base::Result<void, Endpointry::NetworkError>)>;

    // Virtual because implementations are used and destroyed through this type.
    virtual ~CommentsServiceProtocol() = default;

    // The completion tells only whether the report was accepted, as it carries no value.
    virtual void report(std::int64_t commentId, bool blockUser, VoidCompletion completion) = 0;
    // The source decides where the comment goes; not every source makes use of the label and
    // shareToFeed.
    virtual void sendComment(const std::string& body, const CommentSourceType& source, Entityset::Comment::Label label,
                             bool shareToFeed, Completion<Entityset::Comment> completion) = 0;
    // Needs both ids: the reply's own and, in the source, that of the recipe or tip it stands
    // under.
    virtual void fetchPreview(std::int64_t replyId, const CommentSourceType& source,
                              Completion<Entityset::ReplyPreviewResponse> completion) = 0;
    // The labels are a set, so duplicates and order do not matter. The next page is asked for with
    // new pagination parameters.
    virtual std::shared_ptr<Endpointry::Request>
    fetchComments(const CommentSourceType& source, const std::set<Entityset::Comment::Label>& labels,
                  const Entityset::CursorPaginationParams& paginationParameters,
                  Completion<Entityset::PagedComment> completion) = 0;
    virtual void fetchComment(std::int64_t id, Completion<Entityset::CommentResponse> completion) = 0;
    virtual void updateComment(std::int64_t id, const std::string& body, Completion<Entityset::Comment> completion) = 0;
    virtual void deleteComment(std::int64_t id, Completion<Entityset::Comment> completion) = 0;
    // Keep the token for as long as changes are wanted; it stands for the subscription.
    virtual std::shared_ptr<Storehold::HandlerToken>
    subscribeToStoredCommentUpdates(Storehold::CommentDataStoreReadable::ChangeHandler handler) = 0;
    virtual void storeComments(const std::vector<Entityset::Comment>& comments) = 0;
    // Adjusts the stored root that the reply's parentId names, and does nothing for a comment
    // without a parent or a root that is not stored.
    virtual void incrementStoredReplyCountOfRootComment(const Entityset::Comment& reply) = 0;
    virtual void decrementStoredReplyCountOfRootComment(const Entityset::Comment& reply) = 0;
    // Changes the local copy only; use deleteComment to delete on the server.
    virtual void markCommentAsDeleted(std::int64_t id) = 0;
    virtual std::shared_ptr<Endpointry::Request>
    fetchReplies(std::int64_t commentId, const Entityset::CursorPaginationParams& paginationParameters,
                 Completion<Entityset::PagedComment> completion) = 0;
    // commentId names the comment being answered, and the completion gets the new reply as a
    // comment of its own.
    virtual void sendReply(const std::string& body, std::int64_t commentId, bool shareToFeed,
                           Completion<Entityset::Comment> completion) = 0;
    // Gives the short description of the recipe or tip that a comment list is shown under, with
    // its title, owner and image.
    virtual void fetchCommentable(const CommentSourceType& source,
                                  Completion<Entityset::Comment::Commentable> completion) = 0;
};

} // namespace TesselAppBase

/*
 * Declares the comments service that works on the API server and on two local stores, one for
 * comments and one for cooksnaps. Requests go through the API object, while the comment store also
 * serves the subscription and the store-only calls. A successful update can write to the cooksnap
 * store and a successful delete writes to the comment store, each before its completion.
 */
#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Entityset/Cooksnap.hpp"
#include "Outside/Storehold/CommentDataStoreProtocol.hpp"
#include "Outside/Storehold/CooksnapsDataStoreProtocol.hpp"
#include "TesselAppBase/Main/Services/CommentsService/CommentsServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// Only the update and delete handlers refer to the service, weakly: when it is gone their store
// step is skipped and the completion still runs. Store failures are dropped.
class CommentsService final : public CommentsServiceProtocol, public std::enable_shared_from_this<CommentsService> {
public:
    // The object must be owned by a std::shared_ptr. Otherwise weak_from_this gives an empty
    // pointer, and updates and deletes would skip their store step without any error.
    CommentsService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                    std::shared_ptr<Storehold::CommentDataStoreProtocol> commentDataStore,
                    std::shared_ptr<Storehold::CooksnapsDataStoreProtocol> cooksnapsDataStore);

    // With blockUser set, the same single request also carries the wish to block the user; no
    // second call is made.
    void report(std::int64_t commentId, bool blockUser, VoidCompletion completion) override;
    void sendComment(const std::string& body, const CommentSourceType& source, Entityset::Comment::Label label,
                     bool shareToFeed, Completion<Entityset::Comment> completion) override;
    void fetchPreview(std::int64_t replyId, const CommentSourceType& source,
                      Completion<Entityset::ReplyPreviewResponse> completion) override;
    // The returned request is the caller's handle on the load; the service keeps no copy of it.
    std::shared_ptr<Endpointry::Request> fetchComments(const CommentSourceType& source,
                                                       const std::set<Entityset::Comment::Label>& labels,
                                                       const Entityset::CursorPaginationParams& paginationParameters,
                                                       Completion<Entityset::PagedComment> completion) override;
    void fetchComment(std::int64_t id, Completion<Entityset::CommentResponse> completion) override;
    // Does not write the answered comment to the comment store. A caller that wants it there
    // passes it to storeComments.
    void updateComment(std::int64_t id, const std::string& body, Completion<Entityset::Comment> completion) override;
    // The completion gets the comment as the server answered it, while the store is marked by id.
    void deleteComment(std::int64_t id, Completion<Entityset::Comment> completion) override;
    std::shared_ptr<Storehold::HandlerToken>
    subscribeToStoredCommentUpdates(Storehold::CommentDataStoreReadable::ChangeHandler handler) override;
    // Saves the whole list in one store call, so the list is not split into separate writes here.
    void storeComments(const std::vector<Entityset::Comment>& comments) override;
    // Takes the reply, not the root: the root is found through the reply's parentId. Call it once
    // for each reply added, as repeated calls count again.
    void incrementStoredReplyCountOfRootComment(const Entityset::Comment& reply) override;
    // Call it once for each reply removed; a stored count already at zero stays there.
    void decrementStoredReplyCountOfRootComment(const Entityset::Comment& reply) override;
    void markCommentAsDeleted(std::int64_t id) override;
    std::shared_ptr<Endpointry::Request> fetchReplies(std::int64_t commentId,
                                                      const Entityset::CursorPaginationParams& paginationParameters,
                                                      Completion<Entityset::PagedComment> completion) override;
    void sendReply(const std::string& body, std::int64_t commentId, bool shareToFeed,
                   Completion<Entityset::Comment> completion) override;
    void fetchCommentable(const CommentSourceType& source, Completion<Entityset::Comment::Commentable> completion) override;

    // Not part of the protocol.
    void fetchCooksnap(std::int64_t id, Completion<Entityset::Cooksnap> completion);

private:
    // Common body of the two calls above; delta is 1 or -1.
    void changeStoredReplyCount(const Entityset::Comment& reply, std::int64_t delta);

    // The pointers are const and set once in the constructor, so calls cannot see them change.
    // They are shared, so the stores live at least as long as the service.
    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    const std::shared_ptr<Storehold::CommentDataStoreProtocol> commentDataStore_;
    const std::shared_ptr<Storehold::CooksnapsDataStoreProtocol> cooksnapsDataStore_;
};

} // namespace TesselAppBase

/*
 * Sends comment and reply requests to the API server and maps the answers to entities, choosing
 * the recipe or the tip endpoint by the source where the two differ. Most methods only pair an
 * endpoint with a mapper and pass the completion on. Update and delete also write to a local store
 * after a successful answer and before the completion runs, so the caller's code finds that step
 * already tried. The store-only methods make no request, and their writes go through one helper
 * that swallows failures.
 */
#include "TesselAppBase/Main/Services/CommentsService/CommentsService.hpp"

#include "Outside/Endpointry/Endpoints/Comments/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Comments/GET.hpp"
#include "Outside/Endpointry/Endpoints/Comments/PUT.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Replies/GET.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Replies/POST.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Report/POST.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/ID.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/GET.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/POST.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Replies/ID/Preview/GET.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Comments/GET.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Comments/POST.hpp"
#include "Outside/Endpointry/Endpoints/Tips/ID.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Replies/Preview/GET.hpp"
#include "TesselAppBase/Main/Entities/Extensions/Comment+Mutable.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentResponseMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CooksnapMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedCommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/TesselAPIType+Util.hpp"

#include <exception>
#include <utility>

namespace TesselAppBase {

namespace Endpoints = Endpointry::Endpoints;
using Endpointry::NetworkError;
using Entityset::Comment;

namespace {

// Runs a store step whose failure must not reach the caller: a request that succeeded stays a
// success even if the local copy could not be written. Only exceptions derived from std::exception
// are swallowed; others pass through.
template <class Step>
void dropFailure(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Plain functions, not lambdas, so that several requests with the same answer type can share one
// mapper.
Comment commentOf(const Endpointry::CommentResultDTO& dto) {
    return CommentMapper::toEntity(dto.result);
}

// Reads the same transfer object as commentOf but wraps the comment, as the preview endpoints
// answer with a plain comment result.
Entityset::ReplyPreviewResponse previewOf(const Endpointry::CommentResultDTO& dto) {
    return {CommentMapper::toEntity(dto.result)};
}

// A user without a name gets an empty string, because the thumbnail's name is not optional here.
Entityset::UserThumbnail thumbnailOf(const Entityset::User& user) {
    return {user.id, user.name.value_or(std::string()), user.kitovaId, user.thumbnail, user.href};
}

// Maps the whole recipe first and then keeps the few fields a comment header needs, so the recipe
// mapper's rules hold here too.
Comment::Commentable commentableOf(const Endpointry::RecipeResultDTO& dto) {
    const Entityset::Recipe recipe = RecipeMapper::toEntity(dto);
    return {recipe.id, recipe.title, Comment::Commentable::Model::recipe, thumbnailOf(recipe.user), recipe.image};
}

// The tip counterpart; the cover image takes the place of the recipe's image.
Comment::Commentable commentableOf(const Endpointry::TipResultDTO& dto) {
    const Entityset::Tip tip = TipMapper::toEntity(dto.result);
    return {tip.id, tip.title, Comment::Commentable::Model::tip, thumbnailOf(tip.user), tip.coverImage};
}

} // namespace

CommentsService::CommentsService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                                 std::shared_ptr<Storehold::CommentDataStoreProtocol> commentDataStore,
                                 std::shared_ptr<Storehold::CooksnapsDataStoreProtocol> cooksnapsDataStore)
    : tesselAPI_(std::move(tesselAPI)), commentDataStore_(std::move(commentDataStore)),
      cooksnapsDataStore_(std::move(cooksnapsDataStore)) {}

// Uses the API's own sendRequest rather than the mapping helper, since the comment in the answer
// is thrown away and only success or failure is passed on.
void CommentsService::report(std::int64_t commentId, bool blockUser, VoidCompletion completion) {
    tesselAPI_->sendRequest(Endpoints::Comments::Report::POST{commentId, blockUser},
                            [completion = std::move(completion)](
                                Base::Result<Endpointry::CommentResultDTO, NetworkError> result) {
                                using Void = Base::Result<void, NetworkError>;
                                if (result.isFailure()) return completion(Void::failure(std::move(result).failureValue()));
                                completion(Void::success());
                            });
}

// The label and shareToFeed go out for a recipe only; the tip request carries just the tip's id
// and the body.
void CommentsService::sendComment(const std::string& body, const CommentSourceType& source, Comment::Label label,
                                  bool shareToFeed, Completion<Comment> completion) {
    // The check must come before asRecipe or asTip: each is a std::get, which throws
    // std::bad_variant_access for the other kind.
    if (source.isRecipe()) {
        Endpoints::Recipes::ID::Comments::POST endpoint;
        endpoint.recipeId = source.asRecipe().id;
        endpoint.label = label;
        endpoint.body = body;
        endpoint.shareToFeed = shareToFeed;
        sendRequest(
            *tesselAPI_, endpoint,
            [](const Endpoints::Recipes::ID::Comments::POST::Response& dto) { return CommentMapper::toEntity(dto.result); },
            std::move(completion));
    } else {
        sendRequest(*tesselAPI_, Endpoints::Tips::Comments::POST{source.asTip().id, body}, &commentOf,
                    std::move(completion));
    }
}

// The reply's id is sent together with its recipe or tip, so the source must be the one the reply
// belongs to.
void CommentsService::fetchPreview(std::int64_t replyId, const CommentSourceType& source,
                                   Completion<Entityset::ReplyPreviewResponse> completion) {
    if (source.isRecipe())
        sendRequest(*tesselAPI_, Endpoints::Recipes::ID::Replies::ID::Preview::GET{source.asRecipe().id, replyId},
                    &previewOf, std::move(completion));
    else
        sendRequest(*tesselAPI_, Endpoints::Tips::Replies::Preview::GET{source.asTip().id, replyId}, &previewOf,
                    std::move(completion));
}

// Returns the request so that the caller can hold on to it, unlike the single-comment calls. The
// labels narrow a recipe's list only; for a tip they are not sent.
std::shared_ptr<Endpointry::Request>
CommentsService::fetchComments(const CommentSourceType& source, const std::set<Comment::Label>& labels,
                               const Entityset::CursorPaginationParams& paginationParameters,
                               Completion<Entityset::PagedComment> completion) {
    // Both endpoints answer with the same transfer object, so one mapper serves both branches.
    const auto mapper = [](const Endpointry::CommentsResultDTO& dto) { return PagedCommentMapper::toEntity(dto); };
    if (source.isRecipe())
        return sendRequest(*tesselAPI_,
                           Endpoints::Recipes::ID::Comments::GET{source.asRecipe().id, labels, paginationParameters},
                           mapper, std::move(completion));
    return sendRequest(*tesselAPI_, Endpoints::Tips::Comments::GET{source.asTip().id, paginationParameters}, mapper,
                       std::move(completion));
}

// Answers with a CommentResponse built from the comment and its metadata, not with a bare comment.
void CommentsService::fetchComment(std::int64_t id, Completion<Entityset::CommentResponse> completion) {
    sendRequest(
        *tesselAPI_, Endpoints::Comments::GET{id},
        [](const Endpointry::CommentWithMetadataResultDTO& dto) { return CommentResponseMapper::toEntity(dto); },
        std::move(completion));
}

// Sends the new text and, for a cooksnap, copies it into the cooksnap store as well. The id and
// body are captured by value because the caller's string may be gone when the answer arrives.
void CommentsService::updateComment(std::int64_t id, const std::string& body, Completion<Comment> completion) {
    sendRequest(*tesselAPI_, Endpoints::Comments::PUT{id, body}, &commentOf,
                [weak = weak_from_this(), id, body, completion = std::move(completion)](
                    Base::Result<Comment, NetworkError> result) {
                    // The label comes from the server's answer, as the caller passes none. Success
                    // is tested first, since a failed result has no comment to read.
                    if (result.isSuccess() && result.successValue().label == Comment::Label::cooksnap) {
                        // The text sent, not the one answered.
                        if (auto self = weak.lock())
                            dropFailure([&] { self->cooksnapsDataStore_->storeCooksnaps({{id, body}}); });
                    }
                    // Outside the branch, so it runs for failures, for other labels and when the
                    // service is gone. The result is moved only here, after the label has been
                    // read.
                    completion(std::move(result));
                });
}

// Marks the comment in the local store only after the server has confirmed the deletion; a failed
// request leaves the store as it was.
void CommentsService::deleteComment(std::int64_t id, Completion<Comment> completion) {
    sendRequest(*tesselAPI_, Endpoints::Comments::DELETE{id}, &commentOf,
                [weak = weak_from_this(), id, completion = std::move(completion)](Base::Result<Comment, NetworkError> result) {
                    if (result.isSuccess()) {
                        // Uses the id that was asked for, not the one in the answer. The locked
                        // pointer keeps the service and its store alive during the write.
                        if (auto self = weak.lock()) dropFailure([&] { self->commentDataStore_->markCommentAsDeleted(id); });
                    }
                    completion(std::move(result));
                });
}

// Passes straight through to the store, so the handler hears of changes made by anyone using that
// store, not just by this service.
std::shared_ptr<Storehold::HandlerToken>
CommentsService::subscribeToStoredCommentUpdates(Storehold::CommentDataStoreReadable::ChangeHandler handler) {
    return commentDataStore_->observeChanges(std::move(handler));
}

// The caller gets no sign of a failed save.
void CommentsService::storeComments(const std::vector<Comment>& comments) {
    dropFailure([&] { commentDataStore_->saveComments(comments); });
}

// Reads the root comment, changes its count and writes it back, all in the local store. With a
// stored count of 3, a delta of 1 saves 4 and a delta of -1 saves 2.
void CommentsService::changeStoredReplyCount(const Comment& reply, std::int64_t delta) {
    // A comment without a parent is itself a root, so there is no count to change.
    if (!reply.parentId) return;
    dropFailure([&] {
        const auto root = commentDataStore_->comment(*reply.parentId);
        // A root that was never stored is not fetched; its count comes with it when it is loaded.
        if (!root) return;
        // Keeps a decrement from taking the count below zero: at 0, a delta of -1 writes nothing.
        // Increments skip this test.
        if (delta < 0 && root->repliesCount <= 0) return;
        // Saves a changed copy of the whole root, so the fields beside the count are written back
        // as they were just read.
        commentDataStore_->saveComments({copyByUpdatingRepliesCount(*root, root->repliesCount + delta)});
    });
}

void CommentsService::incrementStoredReplyCountOfRootComment(const Comment& reply) {
    changeStoredReplyCount(reply, 1);
}

void CommentsService::decrementStoredReplyCountOfRootComment(const Comment& reply) {
    changeStoredReplyCount(reply, -1);
}

// Store only, for a deletion already known by other means; deleteComment makes the same mark after
// its own request.
void CommentsService::markCommentAsDeleted(std::int64_t id) {
    dropFailure([&] { commentDataStore_->markCommentAsDeleted(id); });
}

// Pages by cursor as fetchComments does, but needs only the comment's id, because replies hang on
// a comment and not on a recipe or tip.
std::shared_ptr<Endpointry::Request>
CommentsService::fetchReplies(std::int64_t commentId, const Entityset::CursorPaginationParams& paginationParameters,
                              Completion<Entityset::PagedComment> completion) {
    return sendRequest(
        *tesselAPI_, Endpoints::Comments::Replies::GET{commentId, paginationParameters},
        [](const Endpointry::CommentRepliesResultDTO& dto) { return PagedCommentMapper::toEntity(dto); },
        std::move(completion));
}

// Does not touch the stored reply count; that takes a separate call to
// incrementStoredReplyCountOfRootComment.
void CommentsService::sendReply(const std::string& body, std::int64_t commentId, bool shareToFeed,
                                Completion<Comment> completion) {
    sendRequest(*tesselAPI_, Endpoints::Comments::Replies::POST{commentId, body, shareToFeed}, &commentOf,
                std::move(completion));
}

// Loads the full recipe or tip and reduces it with the matching commentableOf. The lambdas are
// needed because that name is overloaded, so its bare address would not tell the helper which one
// is meant.
void CommentsService::fetchCommentable(const CommentSourceType& source, Completion<Comment::Commentable> completion) {
    if (source.isRecipe())
        sendRequest(
            *tesselAPI_, Endpoints::Recipes::ID{source.asRecipe().id},
            [](const Endpointry::RecipeResultDTO& dto) { return commentableOf(dto); }, std::move(completion));
    else
        sendRequest(
            *tesselAPI_, Endpoints::Tips::ID{source.asTip().id},
            [](const Endpointry::TipResultDTO& dto) { return commentableOf(dto); }, std::move(completion));
}

void CommentsService::fetchCooksnap(std::int64_t id, Completion<Entityset::Cooksnap> completion) {
    sendRequest(
        *tesselAPI_, Endpoints::Cooksnaps::ID{id},
        [](const Endpointry::CooksnapResultDTO& dto) { return CooksnapMapper::toEntity(dto); }, std::move(completion));
}

} // namespace TesselAppBase

/*
 * Sets out what callers may ask of a cooksnap service: lists, a single fetch, the writes, and
 * access to the local store. Server calls answer through a completion carrying either success or a
 * NetworkError, while storeCooksnaps returns nothing and reports nothing. The list calls also hand
 * back their request; the other server calls don't, so a caller has no handle on them once
 * started.
 */
#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/CommentResponseWithNudgeFollowing.hpp"
#include "Outside/Entityset/Cooksnap.hpp"
#include "Outside/Entityset/CursorPaginationParams.hpp"
#include "Outside/Entityset/PagedCooksnaps.hpp"
#include "Outside/Entityset/PagedLatestCooksnaps.hpp"
#include "Outside/Storehold/CooksnapsDataStoreItem.hpp"
#include "Outside/Storehold/CooksnapsDataStoreReadable.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TesselAppBase {

// Cooksnaps: listing, posting, deleting and reporting, with the local cooksnap store kept in step.
// Completions run on the main queue.
class CooksnapServiceProtocol {
public:
    template <class T>
    using Completion = std::function<void(Base::Result<T, Endpointry::NetworkError>)>;
    using VoidCompletion = std::function<void(Base::Result<void, Endpointry::NetworkError>)>;

    virtual ~CooksnapServiceProtocol() = default;

    // Paged by number within one user's cooksnaps, unlike the two lists below, which continue from
    // a cursor.
    virtual std::shared_ptr<Endpointry::Request> getList(std::int64_t userId, const std::string& query, std::int64_t page,
                                                         Completion<Entityset::PagedCooksnaps> completionHandler) = 0;
    virtual std::shared_ptr<Endpointry::Request>
    getLatestCooksnaps(const Entityset::CursorPaginationParams& paginationParameters,
                       Completion<Entityset::PagedLatestCooksnaps> completionHandler) = 0;
    virtual std::shared_ptr<Endpointry::Request>
    getCooksnapsFromMyNetwork(const Entityset::CursorPaginationParams& paginationParameters,
                              Completion<Entityset::PagedLatestCooksnaps> completionHandler) = 0;
    virtual void fetchCooksnap(std::int64_t id, Completion<Entityset::Cooksnap> completion) = 0;
    // Both image and body can be left out: a null image and an empty optional are accepted.
    virtual void sendCooksnap(std::int64_t recipeId, UIKit::UIImageRef image, const std::optional<std::string>& body,
                              Completion<Entityset::CommentResponseWithNudgeFollowing> completionHandler) = 0;
    virtual void deleteCooksnap(std::int64_t id, VoidCompletion completionHandler) = 0;
    // Success also removes the cooksnap from the local store, as deleteCooksnap does, even when
    // blockUser is false.
    virtual void reportCooksnap(std::int64_t id, bool blockUser, VoidCompletion completionHandler) = 0;
    virtual void storeCooksnaps(const std::vector<Storehold::CooksnapsDataStoreItem>& items) = 0;
    // Returns a token for the subscription; the handler is called by the store, apart from the
    // completions above.
    virtual std::shared_ptr<Storehold::HandlerToken>
    subscribeToStoredCooksnapsUpdates(Storehold::CooksnapsDataStoreReadable::ChangeHandler handler) = 0;
};

} // namespace TesselAppBase

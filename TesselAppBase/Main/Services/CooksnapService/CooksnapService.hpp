/*
 * Joins the API client and the local cooksnap store behind one service. The three list calls
 * return the request handle and don't touch the store; a successful post adds to it, and a
 * successful delete or report removes from it. Create the service through a shared_ptr, because
 * its handlers take their weak reference from enable_shared_from_this.
 */
#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Storehold/CooksnapsDataStoreProtocol.hpp"
#include "TesselAppBase/Main/Services/CooksnapService/CooksnapServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// The post, delete and report handlers hold the service weakly: when it is gone, the store step
// is skipped and the caller's completion still runs. Store failures are dropped.
class CooksnapService final : public CooksnapServiceProtocol, public std::enable_shared_from_this<CooksnapService> {
public:
    // Applies to getList alone; the two cursor-based lists pass the caller's pagination parameters
    // through.
    static constexpr std::int64_t listPageSize = 10;

    CooksnapService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                    std::shared_ptr<Storehold::CooksnapsDataStoreProtocol> cooksnapsDataStore);

    std::shared_ptr<Endpointry::Request> getList(std::int64_t userId, const std::string& query, std::int64_t page,
                                                 Completion<Entityset::PagedCooksnaps> completionHandler) override;
    std::shared_ptr<Endpointry::Request>
    getLatestCooksnaps(const Entityset::CursorPaginationParams& paginationParameters,
                       Completion<Entityset::PagedLatestCooksnaps> completionHandler) override;
    std::shared_ptr<Endpointry::Request>
    getCooksnapsFromMyNetwork(const Entityset::CursorPaginationParams& paginationParameters,
                              Completion<Entityset::PagedLatestCooksnaps> completionHandler) override;
    void fetchCooksnap(std::int64_t id, Completion<Entityset::Cooksnap> completion) override;
    void sendCooksnap(std::int64_t recipeId, UIKit::UIImageRef image, const std::optional<std::string>& body,
                      Completion<Entityset::CommentResponseWithNudgeFollowing> completionHandler) override;
    void deleteCooksnap(std::int64_t id, VoidCompletion completionHandler) override;
    void reportCooksnap(std::int64_t id, bool blockUser, VoidCompletion completionHandler) override;
    void storeCooksnaps(const std::vector<Storehold::CooksnapsDataStoreItem>& items) override;
    std::shared_ptr<Storehold::HandlerToken>
    subscribeToStoredCooksnapsUpdates(Storehold::CooksnapsDataStoreReadable::ChangeHandler handler) override;

private:
    // Defined in the .cpp, so it can be instantiated there alone; deleteCooksnap and
    // reportCooksnap are its callers.
    template <class E>
    void removeOnSuccess(const E& endpoint, std::int64_t id, VoidCompletion completionHandler);

    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    // Shared with whoever else holds the store, so its contents can change without this service
    // and can outlive it.
    const std::shared_ptr<Storehold::CooksnapsDataStoreProtocol> cooksnapsDataStore_;
};

} // namespace TesselAppBase

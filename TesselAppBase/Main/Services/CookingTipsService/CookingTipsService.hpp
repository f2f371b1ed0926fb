#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Storehold/TipEditDataStoreProtocol.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "TesselAppBase/Main/Services/CookingTipsService/CookingTipsServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// The cooking-tips service. API completions run on the main queue; a successful create, update,
// delete or report is broadcast on the notification centre (observers run inside the post, before
// the caller's completion), unless the service was released meanwhile. The draft operations must
// be called on the main queue and rely on the store reporting there, never inside the call that
// starts an observation. Made with std::make_shared; requests in flight hold it weakly.
class CookingTipsService final : public CookingTipsServiceProtocol,
                                 public std::enable_shared_from_this<CookingTipsService> {
public:
    CookingTipsService(std::shared_ptr<Storehold::TipEditDataStoreProtocol> editDataStore,
                       std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                       std::shared_ptr<Foundation::NotificationCenter> notificationCenter);
    CookingTipsService(const CookingTipsService&) = delete;
    CookingTipsService& operator=(const CookingTipsService&) = delete;

    // Throw CookingTipsServiceError::unknown() when the store fails.
    Entityset::TipEditSeed newTipEditSeed() override;
    // Deletes the drafts of the tip first, then makes a new one from it.
    Entityset::TipEditSeed createTipEditSeed(const Entityset::Tip& tip) override;

    void createTip(const Entityset::TipEditSeed& seed, Completion<Entityset::Tip> completion) override;
    void updateTip(std::int64_t id, const Entityset::TipEditSeed& tipEditSeed,
                   Completion<Entityset::Tip> completion) override;
    void deleteTip(std::int64_t id, std::function<void(std::optional<CookingTipsServiceError>)> completion) override;
    void getTipResponse(std::int64_t id, Completion<Entityset::TipResponse> completion) override;
    std::shared_ptr<Endpointry::Request> getTips(std::optional<std::string> query,
                                                 std::optional<Endpointry::Endpoints::Tips::Get::Order> order,
                                                 std::int64_t page, std::int64_t perPage,
                                                 NetworkCompletion<Entityset::PagedTips> completion) override;
    std::shared_ptr<Endpointry::Request> getTips(std::int64_t forUserWithId, std::optional<std::string> query,
                                                 std::int64_t page, std::int64_t perPage,
                                                 NetworkCompletion<Entityset::PagedTips> completion) override;

    // Every later state of the draft as a success (its state at the start is not delivered), or
    // one failure that ends the observation: tipNotFound when no draft matches, unknown for a
    // store error or an undecodable draft after a change.
    std::shared_ptr<Storehold::HandlerToken> observeTipEdit(std::string localId,
                                                            Completion<Entityset::TipEditSeed> handler) override;
    // Completes once: with the draft as stored when none of its images is pending any more,
    // imageUploadsFailed with the number of failed uploads, tipNotFound, unknown for a store
    // error, or timedOut when a finite, positive time-out passes first. Invalidating the token
    // stops watching the images; a scheduled time-out still completes the wait.
    std::shared_ptr<Storehold::HandlerToken>
    waitForImageEditUploadsOnTipEdit(std::string localId, double timeOut,
                                     Completion<Entityset::TipEditSeed> completionOnObtainingImageRemoteIds) override;

    std::shared_ptr<Storehold::HandlerToken>
    observeCookingTipsChanges(std::function<void(const CookingTipsChange&)> handler) override;

    void reportTip(std::int64_t id, bool blockUser, NetworkCompletion<Entityset::Empty> completion) override;

private:
    void notifyObserversAboutTip(const CookingTipsChange& change);

    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    const std::shared_ptr<Storehold::TipEditDataStoreProtocol> editDataStore_;
    const std::shared_ptr<Foundation::NotificationCenter> notificationCenter_;
};

} // namespace TesselAppBase

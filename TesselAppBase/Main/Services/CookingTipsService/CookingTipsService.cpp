/*
 * Manages tip drafts in the local edit store, performs tip requests against the API server and
 * broadcasts successful changes through the notification centre. A draft is created, observed and,
 * once its image uploads have settled, passed as a seed to create or update a tip. The two
 * observing calls keep their state in a shared object that the store's callback holds, so they go
 * on without the service. The create, update, delete and report requests hold the service weakly:
 * when it is gone the broadcast is skipped, but the completion still runs.
 */
#include "TesselAppBase/Main/Services/CookingTipsService/CookingTipsService.hpp"

#include "Outside/Endpointry/DTOs/TipResultDTO.hpp"
#include "Outside/Endpointry/DTOs/TipsResultDTO.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Delete.hpp"
#include "Outside/Endpointry/Endpoints/Tips/ID.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Post.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Put.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Report/Post.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Tips.hpp"
#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedTipsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipResponseMapper.hpp"
#include "TesselAppBase/Main/Services/AccessibilityService/NotificationObserverToken.hpp"
#include "TesselAppBase/Main/Services/CookingTipsService/TipEdit+TipEditSeed.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/TesselAPIType+Util.hpp"

#include <cmath>
#include <string_view>
#include <utility>

namespace TesselAppBase {

namespace {

using Entityset::ImageEdit;
using Entityset::TipEditSeed;
using SeedResult = Base::Result<TipEditSeed, CookingTipsServiceError>;
using SeedCompletion = CookingTipsServiceProtocol::Completion<TipEditSeed>;

// Built on first use, so it does not depend on the order in which static objects are set up.
// Posting and observing must both use this name to meet.
const Foundation::NotificationName& tipServiceChange() {
    static const Foundation::NotificationName name("CookingTipsService.ChangeNotification");
    return name;
}

// The entry of the notification under which the change travels; the poster and the observer share
// it.
constexpr std::string_view userInfoKey = "change";

// The answers of the tip endpoints carry the tip as a transfer object.
Entityset::Tip tipOf(const Endpointry::TipResultDTO& dto) { return TipMapper::toEntity(dto.result); }

// True once an image needs no more waiting: it has a source that is not local, or its upload has
// failed.
bool isUploadedOrErrored(const ImageEdit& image) {
    return !image.source.isLocal() || image.uploaderStatus == ImageEdit::UploaderStatus::failed;
}

// Narrower than the test above. A failed status counts only while the source is still local, so an
// image that has a remote source is not counted as failed.
bool isFailedUpload(const ImageEdit& image) {
    return image.source.isLocal() && image.uploaderStatus == ImageEdit::UploaderStatus::failed;
}

// One observation of a draft; shared by the store's callback and the call that started it.
struct DraftObservation {
    std::string localId;
    // May run many times, once for each reported update, and a last time with the error that ends
    // the observation.
    SeedCompletion handler;
    // Kept here so that the store's callback can stop its own observation.
    std::shared_ptr<Storehold::HandlerToken> token;

    void end(SeedResult result) {
        // The token is taken out of the slot before it is invalidated, so the slot is already
        // empty if that call leads back here.
        if (auto ending = std::move(token)) ending->invalidate();
        token.reset();
        // Last, so the handler runs with the observation already stopped and may start a new one.
        handler(std::move(result));
    }
};

// One wait for a draft's image uploads. Ended once both slots are empty. The time-out item is
// held by its queue; the slot only keeps what cancelling it needs.
struct UploadWait {
    std::string localId;
    SeedCompletion completion;
    std::shared_ptr<Storehold::HandlerToken> token;
    // A flag beside the weak pointer, because an expired pointer alone could not tell a time-out
    // that was never set from one whose item is gone.
    bool hasTimeOut = false;
    // Weak because the item's closure holds this wait; a strong pointer would tie the two in a
    // cycle.
    std::weak_ptr<Dispatch::DispatchWorkItem> timeOut;

    // Either slot being filled means the wait is still on, so a wait without a time-out depends on
    // its token alone.
    bool hasEnded() const { return !token && !hasTimeOut; }

    // Both the time-out and the store's callback can get here; the first one decides the result
    // and the later one finds the slots empty and returns. That is what makes the completion run
    // once.
    void end(SeedResult result) {
        if (hasEnded()) return;
        if (auto ending = std::move(token)) ending->invalidate();
        token.reset();
        if (hasTimeOut) {
            if (auto item = timeOut.lock()) item->cancel();
            hasTimeOut = false;
            timeOut.reset();
        }
        // Called only after both slots are empty, so a call back into end from the completion does
        // nothing.
        completion(std::move(result));
    }
};

} // namespace

CookingTipsService::CookingTipsService(std::shared_ptr<Storehold::TipEditDataStoreProtocol> editDataStore,
                                       std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                                       std::shared_ptr<Foundation::NotificationCenter> notificationCenter)
    : tesselAPI_(std::move(tesselAPI)), editDataStore_(std::move(editDataStore)),
      notificationCenter_(std::move(notificationCenter)) {}

// MARK: - Drafts

TipEditSeed CookingTipsService::newTipEditSeed() {
    // The draft calls must be made on the main queue; the API operations further down do not check
    // this.
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    try {
        return editDataStore_->newTipEdit();
    } catch (...) {
        // Whatever the store throws becomes this one error, so callers need to know only the
        // service's own error type.
        throw CookingTipsServiceError::unknown();
    }
}

// Starts a draft for a tip that already exists on the server, replacing earlier drafts of the same
// tip.
TipEditSeed CookingTipsService::createTipEditSeed(const Entityset::Tip& tip) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    try {
        // Before the creation, not after it: the deletion goes by the tip's remote id, which could
        // match the new draft as well.
        editDataStore_->deleteTipEdits(Storehold::TipEditPredicate::remoteId(tip.id));
        return editDataStore_->createTipEdit(tip);
    } catch (...) {
        throw CookingTipsServiceError::unknown();
    }
}

// Reports each later change of one draft until the draft disappears or the store reports an error.
// The draft is found by its local id, which it has even before the server knows the tip.
std::shared_ptr<Storehold::HandlerToken> CookingTipsService::observeTipEdit(std::string localId,
                                                                            Completion<TipEditSeed> handler) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    auto observation = std::make_shared<DraftObservation>();
    observation->localId = localId;
    observation->handler = std::move(handler);

    using Change = Storehold::ResultsCollectionChange<TipEditSeed>;
    auto token = editDataStore_->observeTipEdits(
        Storehold::TipEditPredicate::localId(std::move(localId)), [observation](Change change) {
            // An error, or the store closing under the observation.
            const auto result = change.result();
            // The error checks come before the test for an update, so a draft that is missing from
            // the very first report still ends the observation.
            if (!result || result->isFailure())
                return observation->end(SeedResult::failure(CookingTipsServiceError::unknown()));
            const auto first = result->successValue().first();
            if (!first)
                return observation->end(
                    SeedResult::failure(CookingTipsServiceError::tipNotFound(observation->localId)));
            // The state at the start is the caller's already.
            if (!change.is<Change::Update>()) return;
            // The draft is there but could not be read. This is reached for updates only, so the
            // same trouble in the first report is passed over.
            if (first->isFailure()) return observation->end(SeedResult::failure(CookingTipsServiceError::unknown()));
            observation->handler(SeedResult::success(first->successValue()));
        });
    // The caller and the observation share one token, so either side can stop the reports.
    observation->token = token;
    return token;
}

// Completes when no image of the draft is still uploading: with the draft if no upload failed,
// otherwise with the number of failures. An error, a missing draft or the time-out ends it too.
// The time-out is in seconds.
std::shared_ptr<Storehold::HandlerToken>
CookingTipsService::waitForImageEditUploadsOnTipEdit(std::string localId, double timeOut,
                                                     Completion<TipEditSeed> completionOnObtainingImageRemoteIds) {
    Dispatch::dispatchPrecondition(Dispatch::DispatchQueue::main());
    auto wait = std::make_shared<UploadWait>();
    wait->localId = localId;
    wait->completion = std::move(completionOnObtainingImageRemoteIds);

    // Made in any case but queued only below; without a usable time-out it is dropped unrun when
    // this call returns.
    auto item = Dispatch::DispatchWorkItem::make(
        [wait] { wait->end(SeedResult::failure(CookingTipsServiceError::timedOut())); });
    // Zero, negative, not-a-number and infinite time-outs mean none.
    if (std::isfinite(timeOut) && timeOut > 0) {
        // The queue holds the item from here on, and through it the wait, until the item has run
        // or been released.
        Dispatch::DispatchQueue::main().asyncAfter(Dispatch::DispatchTime::now() + timeOut, item);
        wait->hasTimeOut = true;
        wait->timeOut = item;
    }

    using Change = Storehold::ResultsCollectionChange<ImageEdit>;
    // The callback captures the store and the wait but not the service, so a wait can finish after
    // the service is gone.
    auto token = editDataStore_->observeImageEdits(
        Storehold::ImageEditPredicate::tipEditLocalId(std::move(localId)),
        [wait, store = editDataStore_](Change change) {
            // A report already under way when the wait ended.
            if (wait->hasEnded()) return;
            // No result or a failed one means that the images can no longer be followed, so
            // waiting on would be pointless.
            const auto result = change.result();
            if (!result || result->isFailure())
                return wait->end(SeedResult::failure(CookingTipsServiceError::unknown()));
            const auto images = result->successValue().snapshot();
            bool anyDecoded = false;
            bool anyPending = false;
            std::int64_t failed = 0;
            for (const auto& element : *images) {
                // An image that cannot be read is left out of both the pending test and the count,
                // so it cannot hold up the wait.
                if (element.isFailure()) continue;
                const ImageEdit& image = element.successValue();
                anyDecoded = true;
                if (!isUploadedOrErrored(image)) anyPending = true;
                if (isFailedUpload(image)) ++failed;
            }
            // One pending image is enough to go on waiting, even if others have failed. With one
            // image uploaded, one failed and one uploading, nothing is reported yet; when the
            // third is uploaded, the wait ends with imageUploadsFailed(1).
            if (anyDecoded && anyPending) return;
            // Failures are reported only after the last upload has settled, so the count is final
            // for this set of images.
            if (failed != 0) return wait->end(SeedResult::failure(CookingTipsServiceError::imageUploadsFailed(failed)));
            // Reads the draft afresh, as the reports here carry images only. A draft without
            // images also gets here at its first report, with nothing pending and nothing failed.
            const auto first = store->tipEdits(Storehold::TipEditPredicate::localId(wait->localId)).first();
            if (first && first->isSuccess()) return wait->end(SeedResult::success(first->successValue()));
            wait->end(SeedResult::failure(CookingTipsServiceError::tipNotFound(wait->localId)));
        });
    // Fills the token slot, which end needs to stop the reports and hasEnded needs to see that the
    // wait is on.
    wait->token = token;
    return token;
}

// MARK: - API operations

void CookingTipsService::createTip(const TipEditSeed& seed, Completion<Entityset::Tip> completion) {
    // The seed is turned into the request's tip edit here, before sending, so the caller's seed is
    // not needed once this call returns.
    sendRequest(*tesselAPI_, Endpointry::Endpoints::Tips::Post{makeTipEdit(seed)}, &tipOf,
                [weak = weak_from_this(),
                 completion = std::move(completion)](Base::Result<Entityset::Tip, Endpointry::NetworkError> result) {
                    using Result = Base::Result<Entityset::Tip, CookingTipsServiceError>;
                    if (result.isFailure()) {
                        // The network error is wrapped, not replaced, so the caller can still
                        // learn what went wrong.
                        return completion(
                            Result::failure(CookingTipsServiceError::network(std::move(result).failureValue())));
                    }
                    // Before the completion, and also before the tip is moved out of the result
                    // below; in the other order the broadcast would carry a moved-from tip.
                    if (auto self = weak.lock())
                        self->notifyObserversAboutTip(CookingTipsChange::created(result.successValue()));
                    completion(Result::success(std::move(result).successValue()));
                });
}

// The id names the tip on the server and is given apart from the seed. Otherwise it runs like
// createTip but broadcasts an updated tip.
void CookingTipsService::updateTip(std::int64_t id, const TipEditSeed& tipEditSeed,
                                   Completion<Entityset::Tip> completion) {
    sendRequest(*tesselAPI_, Endpointry::Endpoints::Tips::Put{id, makeTipEdit(tipEditSeed)}, &tipOf,
                [weak = weak_from_this(),
                 completion = std::move(completion)](Base::Result<Entityset::Tip, Endpointry::NetworkError> result) {
                    using Result = Base::Result<Entityset::Tip, CookingTipsServiceError>;
                    if (result.isFailure()) {
                        return completion(
                            Result::failure(CookingTipsServiceError::network(std::move(result).failureValue())));
                    }
                    if (auto self = weak.lock())
                        self->notifyObserversAboutTip(CookingTipsChange::updated(result.successValue()));
                    completion(Result::success(std::move(result).successValue()));
                });
}

// Here an empty optional means success and a value is the error.
void CookingTipsService::deleteTip(std::int64_t id,
                                   std::function<void(std::optional<CookingTipsServiceError>)> completion) {
    sendRequest(*tesselAPI_, Endpointry::Endpoints::Tips::Delete{id}, &tipOf,
                [weak = weak_from_this(),
                 completion = std::move(completion)](Base::Result<Entityset::Tip, Endpointry::NetworkError> result) {
                    if (result.isFailure()) {
                        return completion(CookingTipsServiceError::network(std::move(result).failureValue()));
                    }
                    // The deleted tip as the server names it, whatever was asked for.
                    if (auto self = weak.lock())
                        self->notifyObserversAboutTip(CookingTipsChange::removed(result.successValue().id));
                    // The deleted tip in the answer is not handed on; only observers get its id.
                    completion(std::nullopt);
                });
}

// A read, so nothing is broadcast and the service is not captured; the handler only wraps the
// error type.
void CookingTipsService::getTipResponse(std::int64_t id, Completion<Entityset::TipResponse> completion) {
    sendRequest(
        *tesselAPI_, Endpointry::Endpoints::Tips::ID{id},
        [](const Endpointry::TipResultDTO& dto) { return TipResponseMapper::toEntity(dto); },
        [completion = std::move(completion)](Base::Result<Entityset::TipResponse, Endpointry::NetworkError> result) {
            using Result = Base::Result<Entityset::TipResponse, CookingTipsServiceError>;
            if (result.isFailure()) {
                return completion(Result::failure(CookingTipsServiceError::network(std::move(result).failureValue())));
            }
            completion(Result::success(std::move(result).successValue()));
        });
}

// Searches all tips, with an optional query and order. The network error is passed on unwrapped,
// which is why the completion has another type than those above.
std::shared_ptr<Endpointry::Request>
CookingTipsService::getTips(std::optional<std::string> query,
                            std::optional<Endpointry::Endpoints::Tips::Get::Order> order, std::int64_t page,
                            std::int64_t perPage, NetworkCompletion<Entityset::PagedTips> completion) {
    return sendRequest(
        *tesselAPI_,
        Endpointry::Endpoints::Tips::Get{std::move(query), order, Entityset::OffsetPaginationParams{page, perPage}},
        [](const Endpointry::TipsResultDTO& dto) { return PagedTipsMapper::toEntity(dto); }, std::move(completion));
}

// The same paged answer limited to one user's tips; this endpoint takes no order.
std::shared_ptr<Endpointry::Request> CookingTipsService::getTips(std::int64_t forUserWithId,
                                                                 std::optional<std::string> query, std::int64_t page,
                                                                 std::int64_t perPage,
                                                                 NetworkCompletion<Entityset::PagedTips> completion) {
    return sendRequest(
        *tesselAPI_,
        Endpointry::Endpoints::Users::ID::Tips{forUserWithId, std::move(query),
                                               Entityset::OffsetPaginationParams{page, perPage}},
        [](const Endpointry::TipsResultDTO& dto) { return PagedTipsMapper::toEntity(dto); }, std::move(completion));
}

// The answer is empty, so the id that was asked for is what gets broadcast. The result goes to the
// completion unchanged, whether it succeeded or not.
void CookingTipsService::reportTip(std::int64_t id, bool blockUser, NetworkCompletion<Entityset::Empty> completion) {
    tesselAPI_->sendRequest(Endpointry::Endpoints::Tips::Report::Post{id, blockUser},
                            [weak = weak_from_this(), id, completion = std::move(completion)](
                                Base::Result<Entityset::Empty, Endpointry::NetworkError> result) {
                                if (result.isSuccess()) {
                                    if (auto self = weak.lock())
                                        self->notifyObserversAboutTip(CookingTipsChange::reported(id));
                                }
                                completion(std::move(result));
                            });
}

// MARK: - Broadcast

void CookingTipsService::notifyObserversAboutTip(const CookingTipsChange& change) {
    // Posted without a sender, so observers match by name alone. The change is copied into a
    // shared constant object, which the notification can carry on after the caller's own is gone.
    notificationCenter_->post(
        tipServiceChange(), nullptr,
        Foundation::AnyValue::Dictionary{
            {userInfoKey, Foundation::AnyValue::opaque(std::make_shared<const CookingTipsChange>(change))}});
}

// Hears the changes posted by any service that uses the same notification centre, not just by this
// one.
std::shared_ptr<Storehold::HandlerToken>
CookingTipsService::observeCookingTipsChanges(std::function<void(const CookingTipsChange&)> handler) {
    auto observer =
        notificationCenter_->addObserver(tipServiceChange(), {}, std::nullopt,
                                         [handler = std::move(handler)](const Foundation::Notification& notification) {
                                             const Foundation::AnyValue* value =
                                                 notification.userInfoValue(userInfoKey);
                                             // A notification of this name without the entry, or
                                             // with another type of object in it, is ignored. The
                                             // type asked for here must stay the one that
                                             // notifyObserversAboutTip wraps.
                                             if (!value) return;
                                             if (const auto* change = value->opaqueObject<CookingTipsChange>())
                                                 handler(*change);
                                         });
    // The token gets the notification centre along with the observer, as removing an observer
    // takes both; the service itself is not held.
    return std::make_shared<NotificationObserverToken>(std::move(observer), notificationCenter_);
}

} // namespace TesselAppBase

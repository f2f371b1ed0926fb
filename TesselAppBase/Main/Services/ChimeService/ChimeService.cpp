/*
 * Keeps the unchecked counts in an observed map, refreshes them from the API and sends device
 * registrations and inbox marks. A fetched or supplied set of counts goes through setDataStore,
 * which checks the queue and replaces the map, and subscribers hear of it from the observed value.
 * Marking items as checked chains into a fetch, so the counts come from the server and are not
 * computed here. Count responses hold the service weakly, whereas a subscription holds it
 * strongly.
 */
#include "TesselAppBase/Main/Services/ChimeService/ChimeService.hpp"

#include "Outside/Endpointry/Endpoints/Devices/Delete.hpp"
#include "Outside/Endpointry/Endpoints/InboxItems/MarkAsChecked.hpp"
#include "Outside/Endpointry/Endpoints/InboxItems/MarkAsRead.hpp"
#include "Outside/Endpointry/Endpoints/Me/Chime/Counts/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/Devices.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DeviceMapper.hpp"

#include <set>
#include <string>
#include <utility>

namespace TesselAppBase {

namespace {

using Endpointry::NetworkError;

// The device endpoints answer the API's device record; the caller gets the app's device.
Base::Result<Entityset::Device, NetworkError> toDevice(const Base::Result<Endpointry::DeviceDTO, NetworkError>& result) {
    // Only a successful record is converted; an error passes through unchanged.
    return result.map([](const Endpointry::DeviceDTO& dto) { return DeviceMapper::toEntity(dto); });
}

} // namespace

ChimeService::ChimeService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI) : tesselAPI_(std::move(tesselAPI)) {}

// This checks the queue but does not switch to it, so callers must already be on the main queue.
void ChimeService::assertOnMainQueue() {
    Base::assert_(Dispatch::DispatchQueue::main().isCurrent(), "ChimeService: the counts are written on the main queue only");
}

// Replaces the whole map and merges nothing: with {a: 2, b: 1} stored, writing {a: 3} leaves {a:
// 3} and b is gone.
void ChimeService::setDataStore(Counts counts) {
    assertOnMainQueue();
    dataStore_.setValue(std::move(counts));
}

std::shared_ptr<Storehold::HandlerToken> ChimeService::subscribeToUncheckedCountsUpdates(CountsHandler handler) {
    // The observer keeps the service alive for as long as it is registered.
    return dataStore_.addObserver(
        [self = shared_from_this(), handler = std::move(handler)](const Counts& newCounts, const Counts& oldCounts) {
            // A write of equal counts is not passed on. The maps are compared by their entries, so
            // {a: 2} to {a: 2} is silent, while {} to {a: 0} is reported, because a missing key
            // and a zero differ.
            if (newCounts == oldCounts) return;
            handler(*self, newCounts);
        });
}

// The trailing underscore is needed because register is a reserved word in C++.
void ChimeService::register_(std::string deviceToken, std::unordered_set<Entityset::ChimeType> appBadgeSubscriptions,
                             std::unordered_set<RemoteNotification::NotificationType> notificationTypes,
                             DeviceCompletion completion) {
    // An ordered set gives the raw values a fixed order, whatever order the unordered input is
    // walked in, and drops duplicates.
    std::set<std::string> pushSubscriptions;
    for (auto type : notificationTypes) pushSubscriptions.emplace(type.rawValue());
    const Endpointry::Endpoints::Me::Devices endpoint{std::move(deviceToken), std::move(appBadgeSubscriptions),
                                                      std::move(pushSubscriptions)};
    tesselAPI_->sendRequest(endpoint, [completion = std::move(completion)](
                                          const Base::Result<Endpointry::DeviceDTO, NetworkError>& result) {
        // Called without a check, so this completion must not be empty, unlike those of the count
        // methods. Nothing of the service is captured, so the answer arrives even after it is
        // gone.
        completion(toDevice(result));
    });
}

void ChimeService::unregister(std::string deviceToken, DeviceCompletion completion) {
    tesselAPI_->sendRequest(Endpointry::Endpoints::Devices::Delete{std::move(deviceToken)},
                            [completion = std::move(completion)](
                                const Base::Result<Endpointry::DeviceDTO, NetworkError>& result) {
                                completion(toDevice(result));
                            });
}

void ChimeService::updateUncheckedCounts(Completion completion) {
    tesselAPI_->sendRequest(Endpointry::Endpoints::Me::Chime::Counts::GET{},
                            [weak = weak_from_this(), completion = std::move(completion)](
                                Base::Result<Entityset::Chime, NetworkError> result) mutable {
                                if (result.isFailure()) {
                                    // On failure the stored counts stay as they were.
                                    if (completion) completion(std::move(result).failureValue());
                                    return;
                                }
                                // Written before the completion runs, so a completion that reads
                                // the counts finds the new ones. If the service is gone the counts
                                // are dropped, yet the completion still reports success.
                                if (auto self = weak.lock()) self->setDataStore(std::move(result.successValue().counts));
                                if (completion) completion(std::nullopt);
                            });
}

// Takes counts the caller already has and sends no request; the main queue rule still holds.
void ChimeService::updateUncheckedCounts(Counts counts) { setDataStore(std::move(counts)); }

// Two requests in a row: the mark, then a fetch of the counts. The completion is handed to the
// fetch, so it runs once, after the second answer, and an absent error means both succeeded.
void ChimeService::markItemsAsChecked(Completion completion) {
    tesselAPI_->sendRequest(Endpointry::Endpoints::InboxItems::MarkAsChecked{},
                            [weak = weak_from_this(), completion = std::move(completion)](
                                Base::Result<Entityset::Empty, NetworkError> result) mutable {
                                if (result.isFailure()) {
                                    // A failed mark ends here, without a fetch, and the counts are
                                    // left alone.
                                    if (completion) completion(std::move(result).failureValue());
                                    return;
                                }
                                // A service that is gone neither fetches nor completes.
                                if (auto self = weak.lock()) self->updateUncheckedCounts(std::move(completion));
                            });
}

// The result is ignored, so a failure goes unnoticed by the caller. The counts are not refreshed
// either; a caller that needs them current has to ask for an update.
void ChimeService::markItemAsRead(std::int64_t id) {
    tesselAPI_->sendRequest(Endpointry::Endpoints::InboxItems::MarkAsRead{id},
                            [](const Base::Result<Entityset::Empty, NetworkError>&) {});
}

} // namespace TesselAppBase

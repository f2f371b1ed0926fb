/*
 * Fetches and deletes a reminder through the API client and mirrors its show flag in an observable
 * store. A successful fetch stores the flag received and a successful delete stores false, while a
 * failure leaves the flag as it was. Both callbacks hold the service weakly: if it is gone when
 * the result arrives, the write is skipped but the completion still runs.
 */
#include "TesselAppBase/Main/Services/PremiumService/PremiumTabReminderService.hpp"

#include "Outside/Endpointry/Endpoints/Me/PremiumTabReminder/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Me/PremiumTabReminder/GET.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

#include <utility>

namespace TesselAppBase {

namespace Endpoints = Endpointry::Endpoints;
using Endpointry::NetworkError;

PremiumTabReminderService::PremiumTabReminderService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI)
    : tesselAPI_(std::move(tesselAPI)) {}

void PremiumTabReminderService::store(bool show) {
    Base::assert_(Dispatch::DispatchQueue::main().isCurrent(),
                  "PremiumTabReminderService: the reminder flag is written on the main queue only");
    showPremiumTabReminderStore_.setValue(show);
}

std::shared_ptr<Endpointry::Request>
PremiumTabReminderService::fetchPremiumTabReminder(Completion<Entityset::PremiumTabReminder> completionHandler) {
    // The weak pointer is empty unless a shared_ptr owns the service, and then the flag would not
    // be stored.
    return tesselAPI_->sendRequest(
        Endpoints::Me::PremiumTabReminder::GET{},
        [weak = weak_from_this(), completionHandler = std::move(completionHandler)](
            Base::Result<Entityset::PremiumTabReminder, NetworkError> result) {
            // The flag has to be read before the result is moved into the completion below.
            if (result.isSuccess())
                if (auto self = weak.lock()) self->store(result.successValue().show);
            completionHandler(std::move(result));
        });
}

std::shared_ptr<Endpointry::Request>
PremiumTabReminderService::deletePremiumTabReminder(Completion<Entityset::Empty> completionHandler) {
    return tesselAPI_->sendRequest(Endpoints::Me::PremiumTabReminder::DELETE{},
                                   [weak = weak_from_this(), completionHandler = std::move(completionHandler)](
                                       Base::Result<Entityset::Empty, NetworkError> result) {
                                       // An Empty result carries no flag, so false is supplied
                                       // here: a stored true becomes false on success and stays
                                       // true on failure.
                                       if (result.isSuccess())
                                           if (auto self = weak.lock()) self->store(false);
                                       completionHandler(std::move(result));
                                   });
}

std::shared_ptr<Storehold::HandlerToken> PremiumTabReminderService::observePremiumTabReminder(std::function<void(bool)> handler) {
    // The store reports new and old values; this adapter drops the old one.
    return showPremiumTabReminderStore_.addObserver(
        [handler = std::move(handler)](const bool& newValue, const bool&) { handler(newValue); });
}

} // namespace TesselAppBase

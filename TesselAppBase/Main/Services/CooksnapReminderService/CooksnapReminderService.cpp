/*
 * Reads, records and dismisses cooksnap reminders and their passive counterparts through the API
 * client. Each method wraps its arguments in an endpoint and passes it to one shared helper with
 * the caller's completion. The service holds nothing but the client, so every read is a new
 * request.
 */
#include "TesselAppBase/Main/Services/CooksnapReminderService/CooksnapReminderService.hpp"

#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Dismissal.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/POST.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/Dismissal.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/POST.hpp"

#include <utility>

namespace TesselAppBase {

namespace Reminders = Endpointry::Endpoints::Me::CooksnapReminders;

namespace {

// The client's result as it came; an empty completion drops it.
template <class E, class T>
void send(Endpointry::TesselAPIType& api, const E& endpoint, CooksnapReminderServiceProtocol::Completion<T> completion) {
    // The lambda owns the completion and captures neither the service nor the client, so
    // delivering a result needs no live service.
    api.sendRequest(endpoint, [completion = std::move(completion)](Base::Result<T, Endpointry::NetworkError> result) {
        // The check comes when the result arrives, so a call with an empty completion still sends
        // its request.
        if (completion) completion(std::move(result));
    });
}

} // namespace

// The client must not be null: every method dereferences it unchecked.
CooksnapReminderService::CooksnapReminderService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI)
    : tesselAPI_(std::move(tesselAPI)) {}

void CooksnapReminderService::getReminder(Completion<Entityset::CooksnapReminder> completionHandler) {
    send(*tesselAPI_, Reminders::GET{}, std::move(completionHandler));
}

// Success carries a list of recipes here, where getReminder yields a single reminder.
void CooksnapReminderService::getPassiveReminder(
    Completion<std::vector<Entityset::RecipeThumbnailTitleAndUser>> completionHandler) {
    send(*tesselAPI_, Reminders::Passive::GET{}, std::move(completionHandler));
}

// Success hands back a CooksnapReminder, while the passive form answers with Empty.
void CooksnapReminderService::recordReminder(std::int64_t recipeId,
                                             Completion<Entityset::CooksnapReminder> completionHandler) {
    send(*tesselAPI_, Reminders::POST{recipeId}, std::move(completionHandler));
}

void CooksnapReminderService::recordPassiveReminder(std::int64_t recipeId, Completion<Entityset::Empty> completionHandler) {
    send(*tesselAPI_, Reminders::Passive::POST{recipeId}, std::move(completionHandler));
}

// Needs a whole dismissal value, unlike the passive form, for which the recipe's id is enough.
void CooksnapReminderService::dismissReminder(const Entityset::CooksnapReminderDismissal& dismissal,
                                              Completion<Entityset::Empty> completionHandler) {
    send(*tesselAPI_, Reminders::Dismissal{dismissal}, std::move(completionHandler));
}

void CooksnapReminderService::dismissPassiveReminder(std::int64_t recipeId,
                                                     Completion<Entityset::Empty> completionHandler) {
    send(*tesselAPI_, Reminders::Passive::Dismissal{recipeId}, std::move(completionHandler));
}

} // namespace TesselAppBase

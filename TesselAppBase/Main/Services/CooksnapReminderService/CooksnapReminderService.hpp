/*
 * Implements the reminder protocol on top of one shared API client: two reads, two records and two
 * dismissals, each split into a reminder and a passive reminder variant. The service keeps no
 * reminder itself, so a caller gets the outcome through the completion it passes in.
 */
#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "TesselAppBase/Main/Services/CooksnapReminderService/CooksnapReminderServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// The completions it hands the client hold only the caller's completion, so requests in flight
// complete after the service is gone.
class CooksnapReminderService final : public CooksnapReminderServiceProtocol {
public:
    explicit CooksnapReminderService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    void getReminder(Completion<Entityset::CooksnapReminder> completionHandler) override;
    void getPassiveReminder(Completion<std::vector<Entityset::RecipeThumbnailTitleAndUser>> completionHandler) override;
    // Default arguments follow the static type of the call, so the empty completion is repeated
    // here to match the protocol's declaration.
    void recordReminder(std::int64_t recipeId, Completion<Entityset::CooksnapReminder> completionHandler = {}) override;
    void recordPassiveReminder(std::int64_t recipeId, Completion<Entityset::Empty> completionHandler = {}) override;
    void dismissReminder(const Entityset::CooksnapReminderDismissal& dismissal,
                         Completion<Entityset::Empty> completionHandler = {}) override;
    void dismissPassiveReminder(std::int64_t recipeId, Completion<Entityset::Empty> completionHandler = {}) override;

private:
    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
};

} // namespace TesselAppBase

#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Storehold/Observed.hpp"
#include "TesselAppBase/Main/Services/PremiumService/PremiumTabReminderServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// Keeps whether the member tab's reminder is to be shown, false until a fetch says otherwise,
// written on the main queue only (a debug assertion checks it) before the completion of the
// request that wrote it. Made with std::make_shared; observations do not keep it alive.
class PremiumTabReminderService final : public PremiumTabReminderServiceProtocol,
                                        public std::enable_shared_from_this<PremiumTabReminderService> {
public:
    explicit PremiumTabReminderService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    std::shared_ptr<Endpointry::Request>
    fetchPremiumTabReminder(Completion<Entityset::PremiumTabReminder> completionHandler) override;
    std::shared_ptr<Endpointry::Request> deletePremiumTabReminder(Completion<Entityset::Empty> completionHandler) override;
    std::shared_ptr<Storehold::HandlerToken> observePremiumTabReminder(std::function<void(bool)> handler) override;

private:
    void store(bool show);

    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    Storehold::Observed<bool> showPremiumTabReminderStore_{false};
};

} // namespace TesselAppBase

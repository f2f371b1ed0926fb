#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Storehold/Observed.hpp"
#include "TesselAppBase/Main/Services/PremiumService/PremiumPerksServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// Keeps, in memory, the perks claimed through it in the order their claims succeeded; the list
// is written on the main queue only (a debug assertion checks it). Completions run on the main
// queue. Made with std::make_shared; observations do not keep it alive.
class PremiumPerksService final : public PremiumPerksServiceProtocol,
                                  public std::enable_shared_from_this<PremiumPerksService> {
public:
    explicit PremiumPerksService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    std::shared_ptr<Endpointry::Request> fetchAvailablePerks(Completion<Entityset::PerksResponse> completionHandler) override;
    std::shared_ptr<Endpointry::Request>
    fetchClaimedPerks(Completion<Entityset::ClaimedPerksResponse> completionHandler) override;
    std::shared_ptr<Endpointry::Request> fetchPerk(std::int64_t id,
                                                   Completion<Entityset::PerkResponse> completionHandler) override;
    std::shared_ptr<Endpointry::Request> fetchClaimedPerk(std::int64_t id,
                                                          Completion<Entityset::ClaimedPerk> completionHandler) override;
    std::shared_ptr<Endpointry::Request> claimPerk(std::int64_t id,
                                                   Completion<Entityset::ClaimedPerk> completionHandler) override;
    std::shared_ptr<Endpointry::Request> fetchProvenRecipes(Completion<Entityset::ProvenRecipes> completionHandler) override;
    std::shared_ptr<Endpointry::Request>
    fetchPremiumUserVoices(Completion<std::vector<Entityset::PremiumUserVoice>> completionHandler) override;
    std::shared_ptr<Storehold::HandlerToken> observeClaimedPerks(ClaimedPerksHandler handler) override;

private:
    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    Storehold::Observed<ClaimedPerks> claimedPerksStore_{ClaimedPerks{}};
};

} // namespace TesselAppBase

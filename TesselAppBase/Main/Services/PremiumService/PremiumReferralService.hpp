#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "TesselAppBase/Main/Services/PremiumService/PremiumReferralServiceProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// A thin layer over the API client: no state, the caller's completion is the send's handler, so
// results arrive unchanged on the main queue. Any thread may call it.
class PremiumReferralService final : public PremiumReferralServiceProtocol {
public:
    explicit PremiumReferralService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    std::shared_ptr<Endpointry::Request> fetchPremiumReferral(std::string referralCode,
                                                              Completion<Entityset::PremiumReferral> completion) override;
    std::shared_ptr<Endpointry::Request>
    fetchPremiumReferrals(Completion<std::vector<Entityset::PremiumReferral>> completion) override;
    std::shared_ptr<Endpointry::Request> updateReferralCodeStatus(std::string referralCode,
                                                                  Completion<Entityset::Empty> completion) override;
    std::shared_ptr<Endpointry::Request> fetchReferralReminder(Completion<Entityset::ReferralReminder> completion) override;
    std::shared_ptr<Endpointry::Request> updateReferralReminder(Completion<Entityset::Empty> completion) override;

private:
    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
};

} // namespace TesselAppBase

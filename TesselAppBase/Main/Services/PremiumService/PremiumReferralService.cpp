/*
 * Maps each referral operation to one endpoint type and hands it to the shared API client with the
 * caller's completion. Operations on a single referral move its code into the endpoint, while the
 * others send endpoints built without arguments. Results are not inspected here, so success and
 * failure take the same path back to the caller.
 */
#include "TesselAppBase/Main/Services/PremiumService/PremiumReferralService.hpp"

#include "Outside/Endpointry/Endpoints/Me/Premium/ReferralReminder/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/Premium/ReferralReminder/PATCH.hpp"
#include "Outside/Endpointry/Endpoints/Me/Premium/Referrals.hpp"
#include "Outside/Endpointry/Endpoints/Premium/Referrals/GET.hpp"
#include "Outside/Endpointry/Endpoints/Premium/Referrals/PATCH.hpp"

#include <utility>

namespace TesselAppBase {

namespace Endpoints = Endpointry::Endpoints;

// The pointer is used without a check in every operation, so it must not be null.
PremiumReferralService::PremiumReferralService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI)
    : tesselAPI_(std::move(tesselAPI)) {}

std::shared_ptr<Endpointry::Request>
PremiumReferralService::fetchPremiumReferral(std::string referralCode, Completion<Entityset::PremiumReferral> completion) {
    // The code goes out as given; an empty one is not rejected here.
    return tesselAPI_->sendRequest(Endpoints::Premium::Referrals::GET{std::move(referralCode)}, std::move(completion));
}

std::shared_ptr<Endpointry::Request>
PremiumReferralService::fetchPremiumReferrals(Completion<std::vector<Entityset::PremiumReferral>> completion) {
    return tesselAPI_->sendRequest(Endpoints::Me::Premium::Referrals{}, std::move(completion));
}

std::shared_ptr<Endpointry::Request>
PremiumReferralService::updateReferralCodeStatus(std::string referralCode, Completion<Entityset::Empty> completion) {
    // Only the code is supplied, so the caller cannot choose a status through this call.
    return tesselAPI_->sendRequest(Endpoints::Premium::Referrals::PATCH{std::move(referralCode)}, std::move(completion));
}

std::shared_ptr<Endpointry::Request>
PremiumReferralService::fetchReferralReminder(Completion<Entityset::ReferralReminder> completion) {
    return tesselAPI_->sendRequest(Endpoints::Me::Premium::ReferralReminder::GET{}, std::move(completion));
}

std::shared_ptr<Endpointry::Request> PremiumReferralService::updateReferralReminder(Completion<Entityset::Empty> completion) {
    return tesselAPI_->sendRequest(Endpoints::Me::Premium::ReferralReminder::PATCH{}, std::move(completion));
}

} // namespace TesselAppBase

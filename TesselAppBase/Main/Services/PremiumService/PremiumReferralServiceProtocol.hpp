/*
 * Declares an abstract interface for reading and updating referrals and a referral reminder. The
 * fetches complete with entities, while the updates complete with Empty, so a caller that needs
 * the state after an update has to fetch it.
 */
#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/Empty.hpp"
#include "Outside/Entityset/PremiumReferral.hpp"
#include "Outside/Entityset/ReferralReminder.hpp"
#include "Platform/Base/Result.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TesselAppBase {

// The member referral programme's API operations. Each returns the request in flight (null when
// the client sent nothing).
class PremiumReferralServiceProtocol {
public:
    // Each operation picks its own Value, but the error type is the same throughout, so callers
    // can share their error handling.
    template <class Value>
    using Completion = std::function<void(Base::Result<Value, Endpointry::NetworkError>)>;

    virtual ~PremiumReferralServiceProtocol() = default;

    // The code is taken by value, which lets an implementation move it into its request.
    virtual std::shared_ptr<Endpointry::Request> fetchPremiumReferral(std::string referralCode,
                                                                      Completion<Entityset::PremiumReferral> completion) = 0;
    virtual std::shared_ptr<Endpointry::Request>
    fetchPremiumReferrals(Completion<std::vector<Entityset::PremiumReferral>> completion) = 0;
    virtual std::shared_ptr<Endpointry::Request> updateReferralCodeStatus(std::string referralCode,
                                                                          Completion<Entityset::Empty> completion) = 0;
    virtual std::shared_ptr<Endpointry::Request> fetchReferralReminder(Completion<Entityset::ReferralReminder> completion) = 0;
    // Takes no new value for the reminder; the call itself is the whole instruction.
    virtual std::shared_ptr<Endpointry::Request> updateReferralReminder(Completion<Entityset::Empty> completion) = 0;

protected:
    // Protected, so only a derived class can construct this base.
    PremiumReferralServiceProtocol() = default;
    PremiumReferralServiceProtocol(const PremiumReferralServiceProtocol&) = delete;
    PremiumReferralServiceProtocol& operator=(const PremiumReferralServiceProtocol&) = delete;
};

} // namespace TesselAppBase

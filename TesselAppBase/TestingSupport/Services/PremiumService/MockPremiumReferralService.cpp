/*
 * Compiles the defaulted constructor and destructor here, leaving the operations inline in the
 * header.
 */
#include "TesselAppBase/TestingSupport/Services/PremiumService/MockPremiumReferralService.hpp"

namespace TesselAppBase {

MockPremiumReferralService::MockPremiumReferralService() = default;
MockPremiumReferralService::~MockPremiumReferralService() = default;

} // namespace TesselAppBase

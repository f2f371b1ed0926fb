/*
 * Defines the challenge service double's defaulted constructor and destructor out of line.
 */
#include "TesselAppBase/TestingSupport/Services/ChallengeService/MockChallengeService.hpp"

namespace TesselAppBase {

MockChallengeService::MockChallengeService() = default;
MockChallengeService::~MockChallengeService() = default;

} // namespace TesselAppBase

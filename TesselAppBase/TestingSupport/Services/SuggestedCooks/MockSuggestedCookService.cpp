/*
 * Holds the defaulted constructor and destructor, so both compile in this translation unit.
 */
#include "TesselAppBase/TestingSupport/Services/SuggestedCooks/MockSuggestedCookService.hpp"

namespace TesselAppBase {

MockSuggestedCookService::MockSuggestedCookService() = default;
MockSuggestedCookService::~MockSuggestedCookService() = default;

} // namespace TesselAppBase

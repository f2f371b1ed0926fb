/*
 * Holds the defaulted constructor and destructor, so both compile in this translation unit.
 */
#include "TesselAppBase/TestingSupport/Services/SearchResults/MockSearchResultsService.hpp"

namespace TesselAppBase {

MockSearchResultsService::MockSearchResultsService() = default;
MockSearchResultsService::~MockSearchResultsService() = default;

} // namespace TesselAppBase

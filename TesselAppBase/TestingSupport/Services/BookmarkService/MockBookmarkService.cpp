/*
 * Defines the bookmark service double's defaulted constructor and destructor out of line.
 */
#include "TesselAppBase/TestingSupport/Services/BookmarkService/MockBookmarkService.hpp"

namespace TesselAppBase {

MockBookmarkService::MockBookmarkService() = default;
MockBookmarkService::~MockBookmarkService() = default;

} // namespace TesselAppBase

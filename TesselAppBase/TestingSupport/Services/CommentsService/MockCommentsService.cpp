/*
 * Gives the comments double its defaulted constructor and destructor, out of line.
 */
#include "TesselAppBase/TestingSupport/Services/CommentsService/MockCommentsService.hpp"

namespace TesselAppBase {

MockCommentsService::MockCommentsService() = default;
MockCommentsService::~MockCommentsService() = default;

} // namespace TesselAppBase

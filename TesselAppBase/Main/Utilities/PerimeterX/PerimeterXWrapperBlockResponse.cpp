/*
 * Decides from the client's block type whether a response counts as blocked; a missing body or
 * another type counts as not blocked.
 */
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXWrapperBlockResponse.hpp"

namespace TesselAppBase {

bool PerimeterXWrapperBlockResponse::isBlocked() const {
    return body && (body->type == BotDefence::BlockType::block || body->type == BotDefence::BlockType::captcha);
}

PerimeterXWrapperBlockResponse PerimeterXWrapperBlockResponse::fake() {
    return PerimeterXWrapperBlockResponse(std::make_shared<BotDefence::BlockResponse>());
}

} // namespace TesselAppBase

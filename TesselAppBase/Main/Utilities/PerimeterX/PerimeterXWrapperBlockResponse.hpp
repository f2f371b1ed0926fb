#pragma once

#include "Outside/BotDefence/BlockResponse.hpp"

#include <memory>

namespace TesselAppBase {

class PerimeterXWrapper;

// The bot-defence client's reading of a blocked answer, as this library hands it around. Made
// only by PerimeterXWrapper::checkError and fake().
struct PerimeterXWrapperBlockResponse {
    std::shared_ptr<const BotDefence::BlockResponse> body;

    // A plain block or a captcha challenge.
    bool isBlocked() const;

    // Wraps a new, empty answer of the client: a plain block.
    static PerimeterXWrapperBlockResponse fake();

private:
    friend class PerimeterXWrapper;
    explicit PerimeterXWrapperBlockResponse(std::shared_ptr<const BotDefence::BlockResponse> body)
        : body(std::move(body)) {}
};

} // namespace TesselAppBase

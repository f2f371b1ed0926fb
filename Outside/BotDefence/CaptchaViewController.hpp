#pragma once

#include "Outside/BotDefence/BlockResponse.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"

#include <memory>
#include <utility>

namespace BotDefence {

// The client's captcha screen, presented over the host's screen for one block answer.
class CaptchaViewController : public UIKit::UIViewController {
public:
    explicit CaptchaViewController(std::shared_ptr<const BlockResponse> blockResponse)
        : blockResponse_(std::move(blockResponse)) {}

    const std::shared_ptr<const BlockResponse>& blockResponse() const { return blockResponse_; }

private:
    std::shared_ptr<const BlockResponse> blockResponse_;
};

} // namespace BotDefence

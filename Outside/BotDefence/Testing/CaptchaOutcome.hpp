#pragma once

namespace BotDefence::Testing {

// How the person leaves the captcha.
enum class CaptchaOutcome { success, failure, close };

} // namespace BotDefence::Testing

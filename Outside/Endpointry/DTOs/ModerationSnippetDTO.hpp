#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Endpointry {

// The passage of moderated content that a moderation message quotes.
struct ModerationSnippetDTO {
    std::optional<std::string> text{};

    friend bool operator==(const ModerationSnippetDTO &, const ModerationSnippetDTO &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("text", &ModerationSnippetDTO::text));
};

} // namespace Endpointry

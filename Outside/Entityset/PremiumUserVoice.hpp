/*
 * Holds one member's quote with its name and optional picture, and ties each field to its coding
 * key.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// A member's quote about the member programme.
struct PremiumUserVoice {
    std::int64_t id = 0;
    std::string name{};
    std::string message{};
    // Can be absent, so code that shows the quote has to manage without a picture; name and
    // message are at worst empty strings.
    std::optional<Image> image{};

    friend bool operator==(const PremiumUserVoice&, const PremiumUserVoice&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &PremiumUserVoice::id), Foundation::key("name", &PremiumUserVoice::name),
        Foundation::key("message", &PremiumUserVoice::message), Foundation::key("image", &PremiumUserVoice::image));
};

} // namespace Entityset

/*
 * Shapes a tip for sending: a title and a list of sections, each carrying its own identifier,
 * position, removal flag and media identifiers. Images and videos appear only by identifier, and
 * each section is coded by its own keys inside the tip's list.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A tip as the API takes it, for a new tip or an edit of a published one.
struct TipEdit {
    struct Section {
        std::optional<std::int64_t> id{};
        // Coded under _destroy, with a leading underscore that the member name lacks.
        bool destroy = false;
        std::string description{};
        // Stored separately from the section's place in the vector, so whoever builds the list
        // must set it.
        std::int64_t position = 0;
        std::optional<std::string> imageId{};
        std::optional<std::string> videoId{};

        friend bool operator==(const Section&, const Section&) = default;

        static constexpr auto codingKeys = Foundation::codingKeys(
            Foundation::key("id", &Section::id), Foundation::key("_destroy", &Section::destroy),
            Foundation::key("description", &Section::description), Foundation::key("position", &Section::position),
            Foundation::key("image_id", &Section::imageId), Foundation::key("video_id", &Section::videoId));
    };

    std::string title{};
    std::vector<Section> sections{};

    friend bool operator==(const TipEdit&, const TipEdit&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("title", &TipEdit::title),
                                                              Foundation::key("sections", &TipEdit::sections));
};

} // namespace Entityset

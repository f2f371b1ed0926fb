#pragma once

#include "Outside/Entityset/MediaEdit.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A cooking tip being written or edited: a local draft, known by the local identifier the store
// gave it, and the published tip it edits, if any.
struct TipEditSeed {
    struct Section {
        // The section's identifier on the server; absent for a section the draft added.
        std::optional<std::int64_t> remoteId{};
        // Set when the section is to be removed from the published tip.
        bool isMarkedForRemoval = false;
        std::string description{};
        std::optional<MediaEdit> media{};

        friend bool operator==(const Section&, const Section&) = default;
    };

    std::string localId{};
    std::optional<std::int64_t> remoteId{};
    std::string title{};
    std::vector<Section> sections{};

    friend bool operator==(const TipEditSeed&, const TipEditSeed&) = default;
};

} // namespace Entityset

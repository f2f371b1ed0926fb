#pragma once

#include "Outside/Entityset/Contest.hpp"
#include "Outside/Entityset/OffsetLinks.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Entityset {

// One page of challenges.
struct PagedChallenge {
    // The paging of the list and its challenge counts, keyed by the contest states' raw texts.
    struct Extra {
        std::optional<std::int64_t> totalCount{};
        std::optional<OffsetLinks> links{};
        std::unordered_map<std::string, std::optional<std::int64_t>> counts{};

        friend bool operator==(const Extra&, const Extra&) = default;
    };

    std::vector<Contest> result{};
    std::optional<Extra> extra{};

    friend bool operator==(const PagedChallenge&, const PagedChallenge&) = default;
};

} // namespace Entityset

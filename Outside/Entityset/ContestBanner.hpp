#pragma once

#include "Outside/Entityset/ContestState.hpp"
#include "Outside/Entityset/Image.hpp"

#include <optional>
#include <string>

namespace Entityset {

// A challenge's banner for one screen size (the viewport's raw text) and one contest state.
struct ContestBanner {
    std::string viewport;
    ContestState state;
    std::optional<Image> image{};

    friend bool operator==(const ContestBanner&, const ContestBanner&) = default;
};

} // namespace Entityset

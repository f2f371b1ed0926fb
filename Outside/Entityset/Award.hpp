#pragma once

#include "Outside/Entityset/Image.hpp"

#include <optional>
#include <string>

namespace Entityset {

// A prize of a challenge.
struct Award {
    std::optional<std::string> name{};
    std::optional<std::string> description{};
    std::optional<Image> image{};

    friend bool operator==(const Award&, const Award&) = default;
};

} // namespace Entityset

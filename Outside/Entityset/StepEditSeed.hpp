#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>

namespace Entityset {

// A step of a recipe being written.
struct StepEditSeed {
    std::string description{};

    friend bool operator==(const StepEditSeed&, const StepEditSeed&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("description", &StepEditSeed::description));
};

} // namespace Entityset

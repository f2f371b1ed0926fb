#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TesselResources {

// The caller's preferred languages for a string accessor: absent (std::nullopt) and an empty list
// are different requests.
using PreferredLanguages = std::optional<std::vector<std::string>>;

} // namespace TesselResources

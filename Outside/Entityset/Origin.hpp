#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>

namespace Entityset {

// Where a user or recipe comes from: a place of the geolocation service and its display name.
struct Origin {
    std::string externalId{};
    std::string name{};

    friend bool operator==(const Origin&, const Origin&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("external_id", &Origin::externalId),
                                                              Foundation::key("name", &Origin::name));
};

} // namespace Entityset

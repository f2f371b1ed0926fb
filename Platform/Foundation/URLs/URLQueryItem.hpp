#pragma once

#include "Platform/Base/Hash.hpp"

#include <optional>
#include <string>

namespace Foundation {

// One "name=value" item of a URL query, decoded. The value is absent for an item written without
// "=" and empty for one written with "=" and nothing after it.
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    friend bool operator==(const URLQueryItem&, const URLQueryItem&) = default;
};

} // namespace Foundation

template <>
struct std::hash<Foundation::URLQueryItem> {
    std::size_t operator()(const Foundation::URLQueryItem& item) const noexcept {
        return Base::hashValues(item.name, item.value);
    }
};

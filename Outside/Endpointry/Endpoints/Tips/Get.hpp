#pragma once

#include "Outside/Endpointry/DTOs/TipsResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry::Endpoints::Tips {

// One page of the tips listing, optionally searched and ordered.
struct Get {
    // The listing's one order besides the server's own.
    enum class Order : std::uint8_t { recent };

    std::optional<std::string> query{};
    std::optional<Order> order{};
    Entityset::OffsetPaginationParams paginationParameters{};

    using Response = TipsResultDTO;

    HttpRequest request() const;

    friend bool operator==(const Get&, const Get&) = default;
};

} // namespace Endpointry::Endpoints::Tips

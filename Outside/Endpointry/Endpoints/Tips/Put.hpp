#pragma once

#include "Outside/Endpointry/DTOs/TipResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/TipEdit.hpp"

#include <cstdint>

namespace Endpointry::Endpoints::Tips {

// Replaces a published tip's title and sections; the answer is the tip as edited.
struct Put {
    std::int64_t id = 0;
    Entityset::TipEdit tipEdit{};

    using Response = TipResultDTO;

    HttpRequest request() const;

    friend bool operator==(const Put&, const Put&) = default;
};

} // namespace Endpointry::Endpoints::Tips

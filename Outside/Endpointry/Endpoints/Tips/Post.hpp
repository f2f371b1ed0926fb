#pragma once

#include "Outside/Endpointry/DTOs/TipResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/TipEdit.hpp"

namespace Endpointry::Endpoints::Tips {

// Publishes a new tip; the answer is the tip as published.
struct Post {
    Entityset::TipEdit tipEdit{};

    using Response = TipResultDTO;

    HttpRequest request() const;

    friend bool operator==(const Post&, const Post&) = default;
};

} // namespace Endpointry::Endpoints::Tips

/*
 * Builds the GET requests for the member's claimed perks: the outer type asks for the list, and
 * the nested ID asks for one perk.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ClaimedPerkResultDTO.hpp"
#include "Outside/Endpointry/DTOs/ClaimedPerksResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Me::Premium {

// The perks the signed-in member has claimed.
struct Perks {
    // One perk the member has claimed.
    struct ID {
        // Belongs to ID alone; the enclosing Perks holds no data.
        std::int64_t id = 0;

        using Response = ClaimedPerkResultDTO;

        HttpRequest request() const {
            HttpRequest request;
            request.method = HttpMethod::get;
            // Adds the id to the list's path, so 4 gives /me/premium/perks/4.
            request.path = "/me/premium/perks/" + std::to_string(id);
            return request;
        }

        friend bool operator==(const ID&, const ID&) = default;
    };

    using Response = ClaimedPerksResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/me/premium/perks";
        return request;
    }

    // Always true, as Perks has no members.
    friend bool operator==(const Perks&, const Perks&) = default;
};

} // namespace Endpointry::Endpoints::Me::Premium

/*
 * Builds the requests for perks on offer, nested the way their paths are: Perks lists them, ID
 * reads one and Claim claims one. Each type is a separate value with its own request() and
 * Response, so a caller picks the type for the step it wants.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ClaimedPerkResultDTO.hpp"
#include "Outside/Endpointry/DTOs/PerkResultDTO.hpp"
#include "Outside/Endpointry/DTOs/PerksResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Premium {

// The perks on offer, with the member's claim allowance.
struct Perks {
    // One perk on offer.
    struct ID {
        // Claims the perk for the signed-in member; answers the claimed perk.
        struct Claim {
            // Separate from the id of the enclosing ID; nesting shares names, not data, so a Claim
            // must be given its own.
            std::int64_t id = 0;

            using Response = ClaimedPerkResultDTO;

            HttpRequest request() const {
                HttpRequest request;
                request.method = HttpMethod::post;
                // For id 4 this gives /premium/perks/4/claim, and the POST has no body.
                request.path = "/premium/perks/" + std::to_string(id) + "/claim";
                return request;
            }

            friend bool operator==(const Claim&, const Claim&) = default;
        };

        std::int64_t id = 0;

        using Response = PerkResultDTO;

        HttpRequest request() const {
            HttpRequest request;
            request.method = HttpMethod::get;
            request.path = "/premium/perks/" + std::to_string(id);
            return request;
        }

        friend bool operator==(const ID&, const ID&) = default;
    };

    using Response = PerksResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/premium/perks";
        return request;
    }

    friend bool operator==(const Perks&, const Perks&) = default;
};

} // namespace Endpointry::Endpoints::Premium

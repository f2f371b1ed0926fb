/*
 * Declares an abstract interface for requests about perks, plus one way to watch a list of claimed
 * perks. Each request hands back its handle at once and reports its outcome later through the
 * completion, as either a value or a NetworkError. Observation works apart from that: the handler
 * gets whole lists and a token stands for the registration.
 */
#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/ClaimedPerk.hpp"
#include "Outside/Entityset/ClaimedPerksResponse.hpp"
#include "Outside/Entityset/PerkResponse.hpp"
#include "Outside/Entityset/PerksResponse.hpp"
#include "Outside/Entityset/PremiumUserVoice.hpp"
#include "Outside/Entityset/ProvenRecipes.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace TesselAppBase {

// The member perks: what is on offer, what the member has claimed, claiming, and the
// programme's proven recipes and member quotes. Every operation but the last returns the
// request in flight (null when the client sent nothing).
class PremiumPerksServiceProtocol {
public:
    // One argument carries either outcome, so a completion has to check which it got before
    // reading the value.
    template <class Value>
    using Completion = std::function<void(Base::Result<Value, Endpointry::NetworkError>)>;
    using ClaimedPerks = std::vector<Entityset::ClaimedPerk>;
    // The new list first, then the previous one.
    using ClaimedPerksHandler = std::function<void(const ClaimedPerks& newList, const ClaimedPerks& oldList)>;

    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~PremiumPerksServiceProtocol() = default;

    virtual std::shared_ptr<Endpointry::Request> fetchAvailablePerks(Completion<Entityset::PerksResponse> completionHandler) = 0;
    // The completion gets a ClaimedPerksResponse, not the ClaimedPerks vector that observers
    // receive.
    virtual std::shared_ptr<Endpointry::Request>
    fetchClaimedPerks(Completion<Entityset::ClaimedPerksResponse> completionHandler) = 0;
    virtual std::shared_ptr<Endpointry::Request> fetchPerk(std::int64_t id,
                                                           Completion<Entityset::PerkResponse> completionHandler) = 0;
    virtual std::shared_ptr<Endpointry::Request> fetchClaimedPerk(std::int64_t id,
                                                                  Completion<Entityset::ClaimedPerk> completionHandler) = 0;
    // Success yields the element type of ClaimedPerks, so the result fits into that list without
    // conversion.
    virtual std::shared_ptr<Endpointry::Request> claimPerk(std::int64_t id,
                                                           Completion<Entityset::ClaimedPerk> completionHandler) = 0;
    virtual std::shared_ptr<Endpointry::Request>
    fetchProvenRecipes(Completion<Entityset::ProvenRecipes> completionHandler) = 0;
    virtual std::shared_ptr<Endpointry::Request>
    fetchPremiumUserVoices(Completion<std::vector<Entityset::PremiumUserVoice>> completionHandler) = 0;
    // There is no completion and no error path here; a failed request shows up only in that
    // request's own completion.
    virtual std::shared_ptr<Storehold::HandlerToken> observeClaimedPerks(ClaimedPerksHandler handler) = 0;

protected:
    // Has to be spelled out, because declaring a copy constructor suppresses the implicit default
    // one.
    PremiumPerksServiceProtocol() = default;
    // Deleting the copies also leaves the class without implicit moves, so an implementation keeps
    // its identity.
    PremiumPerksServiceProtocol(const PremiumPerksServiceProtocol&) = delete;
    PremiumPerksServiceProtocol& operator=(const PremiumPerksServiceProtocol&) = delete;
};

} // namespace TesselAppBase

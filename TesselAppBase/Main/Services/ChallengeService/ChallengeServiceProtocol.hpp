#pragma once

#include "Outside/Endpointry/Endpoints/Contests/ID/Entries/ContestEntry.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Entityset/Contest.hpp"
#include "Outside/Entityset/PagedChallenge.hpp"
#include "Outside/Entityset/PagedRecipePreview.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"
#include "TesselAppBase/Main/Services/ChallengeService/ChallengeRecipeSubmission.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace TesselAppBase {

// Browses the recipe challenges, lists the recipes that may enter one, enters a recipe and tells
// observers of each entry. Handlers run on the main queue.
class ChallengeServiceProtocol {
public:
    template <class Value>
    using Handler = std::function<void(Base::Result<Value, Endpointry::NetworkError>)>;
    using SubmissionHandler = std::function<void(const ChallengeRecipeSubmission&)>;

    virtual ~ChallengeServiceProtocol() = default;

    // Each returns the request in flight; null when the client sent nothing.
    virtual std::shared_ptr<Endpointry::Request> getChallenges(std::int64_t page, std::int64_t count,
                                                               Handler<Entityset::PagedChallenge> handler) = 0;
    virtual std::shared_ptr<Endpointry::Request> getChallenge(std::int64_t id, Handler<Entityset::Contest> handler) = 0;
    virtual std::shared_ptr<Endpointry::Request>
    getEligibleRecipesForChallenge(std::int64_t id, std::int64_t page, std::int64_t count,
                                   Handler<Entityset::PagedRecipePreview> handler) = 0;
    // Fetches the recipe, then enters it. Cannot be cancelled. When the service goes away before
    // the recipe arrives, nothing more happens and the handler is never called.
    virtual void submitRecipe(std::int64_t recipeId, std::int64_t challengeId,
                              Handler<Endpointry::ContestEntry> handler) = 0;
    // The handler hears every successful entry, synchronously and before the entry's own handler;
    // the observation lasts while the token does, whether or not the service does.
    virtual std::shared_ptr<Storehold::HandlerToken> observeChallengeRecipeSubmissions(SubmissionHandler handler) = 0;

protected:
    ChallengeServiceProtocol() = default;
    ChallengeServiceProtocol(const ChallengeServiceProtocol&) = delete;
    ChallengeServiceProtocol& operator=(const ChallengeServiceProtocol&) = delete;
};

} // namespace TesselAppBase

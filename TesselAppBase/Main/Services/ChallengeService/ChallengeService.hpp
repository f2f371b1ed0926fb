/*
 * Declares the challenge service built on the API client and a notification centre. The three
 * listing calls return their request, while entering a recipe returns nothing and passes from the
 * public overload, which takes an id, to the private one, which takes the fetched recipe.
 * Successful entries then go out through the notification centre, which is also where observers
 * are registered.
 */
#pragma once

#include "Outside/Endpointry/TesselAPIType.hpp"
#include "TesselAppBase/Main/Services/ChallengeService/ChallengeServiceProtocol.hpp"

#include <memory>

namespace Foundation {
// A declaration is enough here because the class only holds a shared pointer; code that calls the
// centre must include its header.
class NotificationCenter;
}

namespace TesselAppBase {

// Keeps no state between calls. Entries are broadcast on the given notification centre. Made
// with std::make_shared; a submission in flight holds it weakly.
class ChallengeService final : public ChallengeServiceProtocol,
                               public std::enable_shared_from_this<ChallengeService> {
public:
    ChallengeService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                     std::shared_ptr<Foundation::NotificationCenter> notificationCenter);

    std::shared_ptr<Endpointry::Request> getChallenges(std::int64_t page, std::int64_t count,
                                                       Handler<Entityset::PagedChallenge> handler) override;
    std::shared_ptr<Endpointry::Request> getChallenge(std::int64_t id, Handler<Entityset::Contest> handler) override;
    std::shared_ptr<Endpointry::Request>
    getEligibleRecipesForChallenge(std::int64_t id, std::int64_t page, std::int64_t count,
                                   Handler<Entityset::PagedRecipePreview> handler) override;
    void submitRecipe(std::int64_t recipeId, std::int64_t challengeId,
                      Handler<Endpointry::ContestEntry> handler) override;
    std::shared_ptr<Storehold::HandlerToken> observeChallengeRecipeSubmissions(SubmissionHandler handler) override;

private:
    // The second stage of entering. It differs from the public overload only in its first
    // parameter, so the argument's type decides whether a fetch comes first.
    void submitRecipe(const Entityset::Recipe& recipe, std::int64_t challengeId,
                      Handler<Endpointry::ContestEntry> handler);
    void notifyObservers(const ChallengeRecipeSubmission& submission);

    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    const std::shared_ptr<Foundation::NotificationCenter> notificationCenter_;
};

} // namespace TesselAppBase

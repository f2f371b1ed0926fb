/*
 * Turns challenge calls into API requests, maps the answers to app entities and announces each
 * recipe that enters a challenge. Entering takes two requests in sequence: the recipe is fetched
 * by id, then the entry is posted, and on success a submission goes out on the notification centre
 * before the caller's handler runs. Observers are attached to the centre and not to the service,
 * so services that share a centre also share their observers.
 */
#include "TesselAppBase/Main/Services/ChallengeService/ChallengeService.hpp"

#include "Outside/Endpointry/Endpoints/Challenges/GET.hpp"
#include "Outside/Endpointry/Endpoints/Contests/ID.hpp"
#include "Outside/Endpointry/Endpoints/Contests/ID/Entries/POST.hpp"
#include "Outside/Endpointry/Endpoints/Me/Contests/ID/EligibleRecipes.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ContestMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedChallengeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedRecipePreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"
#include "TesselAppBase/Main/Services/AccessibilityService/NotificationObserverToken.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/TesselAPIType+Util.hpp"

#include <optional>
#include <string_view>
#include <utility>

namespace TesselAppBase {

namespace {

// Posting and observing must use this same name, or observers hear nothing. The static is built on
// first use, so it does not depend on the order in which other globals are initialized.
const Foundation::NotificationName& submissionNotification() {
    static const Foundation::NotificationName name("ChallengeService.ChallengeRecipeSubmissionNotification");
    return name;
}

// The submission travels in the notification under this key. The poster and the observer both read
// it from here; if they differed, the observer would find no value and return silently.
constexpr std::string_view userInfoKey = "ChallengeRecipeSubmission";

using Endpointry::NetworkError;

} // namespace

// Both pointers must be non-null, as the methods dereference them without a check.
ChallengeService::ChallengeService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                                   std::shared_ptr<Foundation::NotificationCenter> notificationCenter)
    : tesselAPI_(std::move(tesselAPI)), notificationCenter_(std::move(notificationCenter)) {}

std::shared_ptr<Endpointry::Request> ChallengeService::getChallenges(std::int64_t page, std::int64_t count,
                                                                     Handler<Entityset::PagedChallenge> handler) {
    // The lambda turns the API record into the app's entity before the handler sees it. Page and
    // count go into the request as given, with no range check here.
    return sendRequest(
        *tesselAPI_, Endpointry::Endpoints::Challenges::GET{Entityset::OffsetPaginationParams{page, count}},
        [](const Endpointry::ChallengesResultDTO& dto) { return PagedChallengeMapper::toEntity(dto); },
        std::move(handler));
}

std::shared_ptr<Endpointry::Request> ChallengeService::getChallenge(std::int64_t id, Handler<Entityset::Contest> handler) {
    return sendRequest(
        *tesselAPI_, Endpointry::Endpoints::Contests::ID{id},
        [](const Endpointry::ContestResultDTO& dto) { return ContestMapper::toEntity(dto); }, std::move(handler));
}

std::shared_ptr<Endpointry::Request>
ChallengeService::getEligibleRecipesForChallenge(std::int64_t id, std::int64_t page, std::int64_t count,
                                                 Handler<Entityset::PagedRecipePreview> handler) {
    return sendRequest(
        *tesselAPI_,
        Endpointry::Endpoints::Me::Contests::ID::EligibleRecipes{id, Entityset::OffsetPaginationParams{page, count}},
        [](const Endpointry::EligibleRecipesResultDTO& dto) { return PagedRecipePreviewMapper::toEntity(dto); },
        std::move(handler));
}

// Only the id is needed to post the entry; the whole recipe is fetched because the broadcast
// submission carries it. A recipe that cannot be fetched is therefore never entered.
void ChallengeService::submitRecipe(std::int64_t recipeId, std::int64_t challengeId,
                                    Handler<Endpointry::ContestEntry> handler) {
    sendRequest(*tesselAPI_, Endpointry::Endpoints::Recipes::ID{recipeId},
                [](const Endpointry::RecipeResultDTO& dto) { return RecipeMapper::toEntity(dto); },
                std::function<void(Base::Result<Entityset::Recipe, NetworkError>)>(
                    [weak = weak_from_this(), challengeId, handler = std::move(handler)](
                        Base::Result<Entityset::Recipe, NetworkError> result) mutable {
                        // Released before the recipe came: the entry is abandoned, silently.
                        auto self = weak.lock();
                        if (!self) return;
                        if (result.isFailure()) {
                            // The error is wrapped again because a failed recipe result and a
                            // failed entry result are different types. No entry is posted on this
                            // path.
                            handler(Base::Result<Endpointry::ContestEntry, NetworkError>::failure(
                                std::move(result).failureValue()));
                            return;
                        }
                        // Passing a Recipe instead of an id picks the private overload, which
                        // posts the entry. The handler is moved along, so this callback can serve
                        // only one response.
                        self->submitRecipe(result.successValue(), challengeId, std::move(handler));
                    }));
}

void ChallengeService::submitRecipe(const Entityset::Recipe& recipe, std::int64_t challengeId,
                                    Handler<Endpointry::ContestEntry> handler) {
    // The recipe is captured by copy, since the reference parameter may no longer be valid when
    // the response arrives. The response already is a ContestEntry, so no mapper is involved.
    tesselAPI_->sendRequest(
        Endpointry::Endpoints::Contests::ID::Entries::POST{challengeId, recipe.id},
        [weak = weak_from_this(), challengeId, recipe, handler = std::move(handler)](
            Base::Result<Endpointry::ContestEntry, NetworkError> result) {
            if (result.isSuccess()) {
                // If the service is gone by now, only the broadcast is skipped. The entry was
                // already made, so the handler still gets its result, unlike in the fetch stage.
                if (auto self = weak.lock()) self->notifyObservers(ChallengeRecipeSubmission{challengeId, recipe});
            }
            // Reached on success and failure alike. It comes last because the result is moved away
            // here, and because observers are to hear of the entry before the caller does.
            handler(std::move(result));
        });
}

void ChallengeService::notifyObservers(const ChallengeRecipeSubmission& submission) {
    // The submission is copied into a shared const object, so the notification owns its payload
    // and does not rely on the caller's reference.
    notificationCenter_->post(
        submissionNotification(), nullptr,
        Foundation::AnyValue::Dictionary{
            {userInfoKey, Foundation::AnyValue::opaque(std::make_shared<const ChallengeRecipeSubmission>(submission))}});
}

std::shared_ptr<Storehold::HandlerToken> ChallengeService::observeChallengeRecipeSubmissions(SubmissionHandler handler) {
    // The lambda captures the handler but not the service, which lets the observation outlive the
    // service.
    auto observer = notificationCenter_->addObserver(
        submissionNotification(), {}, std::nullopt,
        [handler = std::move(handler)](const Foundation::Notification& notification) {
            const Foundation::AnyValue* value = notification.userInfoValue(userInfoKey);
            if (!value) return;
            // A value of this key that yields no ChallengeRecipeSubmission is ignored, so the
            // handler always gets a real submission.
            if (const auto* submission = value->opaqueObject<ChallengeRecipeSubmission>()) handler(*submission);
        });
    // The token takes the observer and a share of the centre, so the centre stays alive as long as
    // the token needs it.
    return std::make_shared<NotificationObserverToken>(std::move(observer), notificationCenter_);
}

} // namespace TesselAppBase

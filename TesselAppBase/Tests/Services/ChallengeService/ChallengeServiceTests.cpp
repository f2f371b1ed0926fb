/*
 * Tests the challenge service: its plain reads, and a submission that runs in two steps, first
 * fetching the recipe and then sending an entry made from the fetched one. When the entry
 * succeeds, the submission is broadcast through the notification center and the handler runs after
 * that. A test answers the steps in turn, because the entry request does not exist until the
 * recipe has arrived. What still happens after the service is released depends on which step was
 * open. Observers depend on the center and their token, not on the service that registered them.
 */
#include "Outside/Endpointry/Endpoints/Challenges/GET.hpp"
#include "Outside/Endpointry/Endpoints/Contests/ID.hpp"
#include "Outside/Endpointry/Endpoints/Contests/ID/Entries/POST.hpp"
#include "Outside/Endpointry/Endpoints/Me/Contests/ID/EligibleRecipes.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Values/AnyValue.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"
#include "TesselAppBase/Main/Services/ChallengeService/ChallengeService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Endpointry::ContestEntry;
using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using TesselAppBase::ChallengeRecipeSubmission;
using TesselAppBase::ChallengeService;
using EntryResult = Base::Result<ContestEntry, NetworkError>;
using Entries = Endpointry::Endpoints::Contests::ID::Entries;

// Decoding again with the same id gives an equal result, which lets a test rebuild the expected
// submission instead of keeping the one it sent.
Endpointry::RecipeResultDTO recipeResult(std::int64_t id) {
    const std::string json = R"({"result": {"id": )" + std::to_string(id) +
                             R"(, "created_at": 1, "updated_at": 2, "edited_at": 3,
        "href": "https://cook.example/recipes/)" + std::to_string(id) + R"(", "title": "Soup",
        "ingredients": [], "steps": [], "user": {"id": 8, "href": "https://cook.example/users/8", "name": "Dee",
        "kitova_id": "dee", "draft_recipes_count": 1, "published_cooksnaps_count": 2, "published_tips_count": 0,
        "staff": false}, "mentions": [], "cooksnaps_count": 0, "comments_count": 0, "hall_of_fame": false,
        "search_category_keywords": [], "recipe_categories": []}})";
    return Foundation::JSONDecoder().decode<Endpointry::RecipeResultDTO>(Foundation::Data::fromString(json));
}

// The message tells one failure from another when results are compared.
NetworkError failure(std::string message) { return NetworkError::apiError(std::move(message)); }

class ChallengeServiceTest : public ::testing::Test {
protected:
    // Records what ran, in order, and whether each ran on the main queue.
    void note(std::string what) {
        events.push_back(std::move(what));
        onMain.push_back(Dispatch::DispatchQueue::main().isCurrent());
    }
    ChallengeService::Handler<ContestEntry> recordEntry() {
        return [this](EntryResult result) {
            note("handler");
            results.push_back(std::move(result));
        };
    }
    // The caller has to hold the returned token, since the observation ends once it is released.
    std::shared_ptr<Storehold::HandlerToken> observe() {
        return service->observeChallengeRecipeSubmissions([this](const ChallengeRecipeSubmission& submission) {
            note("observer");
            heard.push_back(submission);
        });
    }
    // Must be called while the recipe request is the newest one. If the service is still alive,
    // its entry request is the newest afterwards, and answerEntry goes next.
    void answerRecipe(std::int64_t id) {
        api->last()->succeed(recipeResult(id));
        Dispatch::MainQueue::drain();
    }
    void answerEntry(ContestEntry entry) {
        api->last()->succeed(entry);
        Dispatch::MainQueue::drain();
    }

    std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    // Kept as a member so that tests can post to it directly and attach a second service to it.
    std::shared_ptr<Foundation::NotificationCenter> center = std::make_shared<Foundation::NotificationCenter>();
    std::shared_ptr<ChallengeService> service = std::make_shared<ChallengeService>(api, center);
    std::vector<std::string> events;
    std::vector<bool> onMain;
    std::vector<EntryResult> results;
    std::vector<ChallengeRecipeSubmission> heard;
};

TEST_F(ChallengeServiceTest, ReadsSendTheirEndpointsWithPagesUnchangedAndReturnTheClientsHandle) {
    const auto challenges = service->getChallenges(2, 20, [](auto) {});
    EXPECT_EQ(challenges, api->last());
    EXPECT_EQ(api->sentEndpoints<Endpointry::Endpoints::Challenges::GET>(),
              (std::vector<Endpointry::Endpoints::Challenges::GET>{{{2, 20}}}));

    const auto challenge = service->getChallenge(41, [](auto) {});
    EXPECT_EQ(challenge, api->last());
    EXPECT_EQ(api->sentEndpoints<Endpointry::Endpoints::Contests::ID>(),
              (std::vector<Endpointry::Endpoints::Contests::ID>{{41}}));

    // A page size of 0 goes out as it is, neither raised to a minimum nor swapped for a default.
    const auto eligible = service->getEligibleRecipesForChallenge(41, 3, 0, [](auto) {});
    EXPECT_EQ(eligible, api->last());
    EXPECT_EQ(api->sentEndpoints<Endpointry::Endpoints::Me::Contests::ID::EligibleRecipes>(),
              (std::vector<Endpointry::Endpoints::Me::Contests::ID::EligibleRecipes>{{41, {3, 0}}}));

    // From here on the fake returns no request, and the service must pass that null through.
    api->setReturnsRequests(false);
    EXPECT_EQ(service->getChallenge(1, [](auto) {}), nullptr);
    // Checks the callback queue on each recorded request, so the reads above are all covered at
    // once.
    for (const auto& sent : api->sent()) EXPECT_TRUE(sent->callbackQueue() == Dispatch::DispatchQueue::main());
}

TEST_F(ChallengeServiceTest, ASuccessfulEntryIsBroadcastToEveryObserverBeforeTheHandlerRuns) {
    auto first = observe();
    std::vector<ChallengeRecipeSubmission> second;
    // A second observer that records only the submission. It makes no note in events, which is why
    // that list shows a single observer entry further down.
    auto other = service->observeChallengeRecipeSubmissions(
        [&second](const ChallengeRecipeSubmission& submission) { second.push_back(submission); });

    service->submitRecipe(77, 5, recordEntry());
    ASSERT_EQ(api->sentEndpoints<Endpointry::Endpoints::Recipes::ID>(),
              (std::vector<Endpointry::Endpoints::Recipes::ID>{{77}}));
    answerRecipe(78);   // the entry carries the fetched recipe's id, not the asked one
    ASSERT_EQ(api->sentEndpoints<Entries::POST>(), (std::vector<Entries::POST>{{5, 78}}));
    answerEntry(ContestEntry{.id = 900});

    // The broadcast pairs the challenge id from the call, 5, with the mapped form of the fetched
    // recipe, 78.
    const ChallengeRecipeSubmission expected{5, TesselAppBase::RecipeMapper::toEntity(recipeResult(78))};
    EXPECT_EQ(heard, std::vector<ChallengeRecipeSubmission>{expected});
    EXPECT_EQ(second, std::vector<ChallengeRecipeSubmission>{expected});
    // The order matters to callers: when the handler runs, observers have already been told.
    EXPECT_EQ(events, (std::vector<std::string>{"observer", "handler"}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
    EXPECT_EQ(results, std::vector<EntryResult>{EntryResult::success(ContestEntry{.id = 900})});
}

TEST_F(ChallengeServiceTest, FailuresReachTheHandlerAndBroadcastNothing) {
    auto token = observe();

    service->submitRecipe(77, 5, recordEntry());
    api->last()->fail(failure("no recipe"));
    Dispatch::MainQueue::drain();
    // A failed fetch ends the submission, so no entry request may follow it.
    EXPECT_TRUE(api->sentEndpoints<Entries::POST>().empty());

    service->submitRecipe(77, 5, recordEntry());
    answerRecipe(77);
    // This time the fetch worked, so the newest request is the entry, and its failure is the one
    // that reaches the handler.
    api->last()->fail(failure("closed"));
    Dispatch::MainQueue::drain();

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(results, (std::vector<EntryResult>{EntryResult::failure(failure("no recipe")),
                                                 EntryResult::failure(failure("closed"))}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

// Until the recipe arrives, the next step needs the service. Once it is released, neither a good
// nor a bad answer sends an entry or calls the handler, so a caller that waits for the handler
// must keep the service alive.
TEST_F(ChallengeServiceTest, ReleasedBeforeTheRecipeArrivesNothingMoreHappensAndTheHandlerIsNeverCalled) {
    auto token = observe();
    service->submitRecipe(77, 5, recordEntry());
    service.reset();
    answerRecipe(77);

    // The one request is the recipe fetch; a second would mean that an entry had been sent.
    EXPECT_EQ(api->sentCount(), 1u);
    EXPECT_TRUE(events.empty());

    // A failing recipe request is dropped the same way.
    auto again = std::make_shared<ChallengeService>(api, center);
    again->submitRecipe(77, 5, recordEntry());
    again.reset();
    api->last()->fail(failure("gone"));
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(events.empty());
}

TEST_F(ChallengeServiceTest, ReleasedAfterTheEntryWasSentTheHandlerRunsButNothingIsBroadcast) {
    auto token = observe();
    service->submitRecipe(77, 5, recordEntry());
    answerRecipe(77);
    // Released one step later than in the previous test. The entry is already with the server, so
    // its result still reaches the handler, but the broadcast needs the service and is skipped.
    service.reset();
    answerEntry(ContestEntry{.id = 1});

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(results, std::vector<EntryResult>{EntryResult::success(ContestEntry{.id = 1})});
}

TEST_F(ChallengeServiceTest, ObserversIgnoreForeignPostsAndStopWithTheirToken) {
    auto kept = observe();
    int dropped = 0;
    auto invalidated = service->observeChallengeRecipeSubmissions([&](const auto&) { ++dropped; });
    auto released = service->observeChallengeRecipeSubmissions([&](const auto&) { ++dropped; });

    // Keep this string equal to the name the service posts under, because the posts below exercise
    // the observers' filter only if they reach it.
    const Foundation::NotificationName name("ChallengeService.ChallengeRecipeSubmissionNotification");
    center->post(name);
    // The three posts differ in what they carry: no dictionary at all, the expected key with a
    // string in place of a submission, and an unrelated key. The observers must pass over each
    // without calling their handler.
    center->post(name, nullptr, Foundation::AnyValue::Dictionary{{"ChallengeRecipeSubmission", std::string("x")}});
    center->post(name, nullptr, Foundation::AnyValue::Dictionary{{"other", std::string("x")}});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(dropped, 0);

    // Ends one observation by an explicit call and the other by dropping its token; after the real
    // submission below, neither may have counted anything.
    invalidated->invalidate();
    released.reset();
    service->submitRecipe(77, 5, recordEntry());
    answerRecipe(77);
    answerEntry(ContestEntry{});
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(dropped, 0);

    // The observation outlives the service.
    service.reset();
    // The kept token was registered through the first service, yet it hears this one, because both
    // post to the same center.
    auto another = std::make_shared<ChallengeService>(api, center);
    another->submitRecipe(77, 6, recordEntry());
    answerRecipe(77);
    answerEntry(ContestEntry{});
    ASSERT_EQ(heard.size(), 2u);
    // Challenge 6 was submitted only through the second service, so this entry cannot be a repeat
    // of the first broadcast.
    EXPECT_EQ(heard[1].challengeId, 6);
}

} // namespace

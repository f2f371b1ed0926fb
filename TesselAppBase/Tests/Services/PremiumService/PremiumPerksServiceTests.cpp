/*
 * Exercises the premium perks service through a fake API, above all the list of claimed perks it
 * keeps. A claim that succeeds while the service is alive is appended to that list, observers are
 * given the new and the old list, and then the claim's completion runs. Fetches only hand on their
 * results and leave the list alone. The fixture's helpers register an observer that records what
 * it hears and answer a request by its position in sending order.
 */
#include "Outside/Endpointry/Endpoints/Me/Premium/Perks.hpp"
#include "Outside/Endpointry/Endpoints/Premium/Perks.hpp"
#include "Outside/Endpointry/Endpoints/Premium/ProvenRecipes.hpp"
#include "Outside/Endpointry/Endpoints/Premium/UserVoices.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ClaimedPerkMapper.hpp"
#include "TesselAppBase/Main/Services/PremiumService/PremiumPerksService.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using Entityset::ClaimedPerk;
using TesselAppBase::PremiumPerksService;
using Lists = std::pair<std::vector<ClaimedPerk>, std::vector<ClaimedPerk>>;
namespace Endpoints = Endpointry::Endpoints;

// The title and voucher code derive from the id, so 4 gives "Perk 4" and "CODE4"; the other fields
// are fixed. The redemption link dereferences the parsed URL, so its text must stay parsable.
Endpointry::ClaimedPerkResultDTO claimedAnswer(std::int64_t id) {
    return Endpointry::ClaimedPerkResultDTO{Endpointry::ClaimedPerkDTO{
        .id = id,
        .title = "Perk " + std::to_string(id),
        .partnerImage = {.id = "img", .url = Foundation::URL::fromString("https://img.example/p")},
        .partnerName = "Partner",
        .expired = false,
        .instructions = "Show the code",
        .termsAndConditions = "Once",
        .voucherCode = "CODE" + std::to_string(id),
        .redemptionLink = *Foundation::URL::fromString("https://partner.example/redeem"),
        .scarcityLabel = Endpointry::ScarcityLabelDTO(std::string("almost_gone")),
        .availableOnFreeTrial = true,
    }};
}

// Expected perks go through the same mapper as a real answer, so the tests compare what the
// service does with a perk and leave the mapping of single fields unchecked.
ClaimedPerk claimed(std::int64_t id) { return TesselAppBase::ClaimedPerkMapper::toEntity(claimedAnswer(id).result); }

class PremiumPerksServiceTest : public ::testing::Test {
protected:
    // The vector is captured by reference and must outlive the observation. Each change to the
    // list adds one pair, the new list first and the old one second. The caller keeps the token,
    // which is also the means to stop listening.
    std::shared_ptr<Storehold::HandlerToken> observe(std::vector<Lists>& into) {
        return service->observeClaimedPerks(
            [&into](const std::vector<ClaimedPerk>& newList, const std::vector<ClaimedPerk>& oldList) {
                into.emplace_back(newList, oldList);
            });
    }
    // The index counts from 0 in the order of sending. Draining here lets a test check completions
    // and observers right after the call, and the auto parameter lets each endpoint be given its
    // own answer type.
    void succeed(std::size_t index, auto value) {
        api->sent().at(index)->succeed(std::move(value));
        Dispatch::MainQueue::drain();
    }

    std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    std::shared_ptr<PremiumPerksService> service = std::make_shared<PremiumPerksService>(api);
    std::vector<Lists> heard;
};

// Claims are not deduplicated. Both are sent before either is answered; the first answer turns an
// empty list into one perk, and the second turns that into two equal ones.
TEST_F(PremiumPerksServiceTest, ASuccessfulClaimIsAppendedBeforeItsCompletionAndTwiceWhenClaimedTwice) {
    auto token = observe(heard);
    std::vector<std::string> order;
    std::vector<Base::Result<ClaimedPerk, NetworkError>> outcomes;
    auto first = service->claimPerk(4, [&](auto result) {
        // Records how many list changes the observer had heard when this completion ran. A value
        // of 1 shows that the list was updated first.
        order.push_back("completion of " + std::to_string(heard.size()) + " writes");
        outcomes.push_back(std::move(result));
    });
    auto second = service->claimPerk(4, [&](auto result) { outcomes.push_back(std::move(result)); });

    EXPECT_EQ(first, api->sent().at(0));
    EXPECT_EQ(api->sentEndpoints<Endpoints::Premium::Perks::ID::Claim>(),
              (std::vector<Endpoints::Premium::Perks::ID::Claim>{{4}, {4}}));
    succeed(0, claimedAnswer(4));
    succeed(1, claimedAnswer(4));

    EXPECT_EQ(order, (std::vector<std::string>{"completion of 1 writes"}));
    EXPECT_EQ(heard, (std::vector<Lists>{{{claimed(4)}, {}}, {{claimed(4), claimed(4)}, {claimed(4)}}}));
    EXPECT_EQ(outcomes, (std::vector<Base::Result<ClaimedPerk, NetworkError>>(2, Base::Result<ClaimedPerk, NetworkError>::success(claimed(4)))));
}

// A fetched perk carries the same data as a claimed one, yet neither fetching one perk nor
// fetching all of them may notify the observer.
TEST_F(PremiumPerksServiceTest, FetchesOfClaimedPerksLeaveTheListAlone) {
    auto token = observe(heard);
    std::optional<Base::Result<ClaimedPerk, NetworkError>> one;
    std::optional<Base::Result<Entityset::ClaimedPerksResponse, NetworkError>> all;
    service->fetchClaimedPerk(12, [&](auto result) { one = std::move(result); });
    service->fetchClaimedPerks([&](auto result) { all = std::move(result); });

    EXPECT_EQ(api->sentEndpoints<Endpoints::Me::Premium::Perks::ID>(), (std::vector<Endpoints::Me::Premium::Perks::ID>{{12}}));
    succeed(0, claimedAnswer(12));
    Endpointry::ClaimedPerksResultDTO list;
    // The ids run 2 then 1, so sorting by id along the way would be noticed.
    list.result.push_back(Endpointry::PerkPreviewDTO{.id = 2, .title = "b"});
    list.result.push_back(Endpointry::PerkPreviewDTO{.id = 1, .title = "a"});
    succeed(1, list);

    ASSERT_TRUE(one && one->isSuccess());
    EXPECT_EQ(one->successValue(), claimed(12));
    ASSERT_TRUE(all && all->isSuccess());
    ASSERT_EQ(all->successValue().result.size(), 2u);
    EXPECT_EQ(all->successValue().result[0].id, 2);
    EXPECT_EQ(all->successValue().result[1].id, 1);
    EXPECT_TRUE(heard.empty());
}

// Two separate reasons for silence: claim 1 fails while the service is alive, and claim 2 succeeds
// only after the service has been released.
TEST_F(PremiumPerksServiceTest, AFailedClaimAndAClaimAnsweredAfterReleaseTellNoObserver) {
    auto token = observe(heard);
    std::vector<Base::Result<ClaimedPerk, NetworkError>> outcomes;
    service->claimPerk(1, [&](auto result) { outcomes.push_back(std::move(result)); });
    service->claimPerk(2, [&](auto result) { outcomes.push_back(std::move(result)); });
    api->sent().at(0)->fail(NetworkError::forbidden());
    Dispatch::MainQueue::drain();

    service.reset();
    succeed(1, claimedAnswer(2));

    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].error(), NetworkError::forbidden());
    // The release stops the list update but not the completion, so the caller still receives perk
    // 2.
    EXPECT_EQ(outcomes[1].value(), claimed(2));
}

// Two observers listen to one service. Invalidating the first token before the claim must end that
// registration alone, so the second observer still hears the one change.
TEST_F(PremiumPerksServiceTest, AnInvalidatedObserverHearsNothingWhileOthersStillDo) {
    std::vector<Lists> other;
    auto token = observe(heard);
    auto otherToken = observe(other);
    token->invalidate();

    service->claimPerk(3, [](auto) {});
    succeed(0, claimedAnswer(3));

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(other.size(), 1u);
}

// The four fetches leave in call order, so indexes 0 to 3 stand for the perks, the single perk,
// the proven recipes and the voices. The perks arrive as a DTO and are mapped, while the last two
// answers are already entities and are handed on as they are.
TEST_F(PremiumPerksServiceTest, MappedAndPlainFetchesSendTheirEndpointAndHandTheModelOn) {
    std::optional<Base::Result<Entityset::PerksResponse, NetworkError>> available;
    std::optional<Base::Result<Entityset::PerkResponse, NetworkError>> perk;
    std::optional<Base::Result<Entityset::ProvenRecipes, NetworkError>> proven;
    std::optional<Base::Result<std::vector<Entityset::PremiumUserVoice>, NetworkError>> voices;
    service->fetchAvailablePerks([&](auto result) { available = std::move(result); });
    auto perkRequest = service->fetchPerk(-5, [&](auto result) { perk = std::move(result); });
    service->fetchProvenRecipes([&](auto result) { proven = std::move(result); });
    service->fetchPremiumUserVoices([&](auto result) { voices = std::move(result); });

    ASSERT_TRUE(api->sent().at(0)->endpointAs<Endpoints::Premium::Perks>());
    // The id -5 must reach the endpoint unchanged, as the service does not validate it.
    EXPECT_EQ(api->sentEndpoints<Endpoints::Premium::Perks::ID>(), (std::vector<Endpoints::Premium::Perks::ID>{{-5}}));
    EXPECT_EQ(perkRequest, api->sent().at(1));

    Endpointry::PerksResultDTO perks;
    perks.result.push_back(Endpointry::PerkPreviewDTO{.id = 8, .title = "Eight"});
    succeed(0, perks);
    // No drain follows this failure directly; the one inside the next succeed call delivers it.
    api->sent().at(1)->fail(NetworkError::notFound());
    const Entityset::ProvenRecipes recipes{.recipes = {Entityset::RecipePreview{.id = 1}}, .totalCount = 1};
    succeed(2, recipes);
    succeed(3, std::vector<Entityset::PremiumUserVoice>{{.id = 1, .name = "Mia", .message = "Great"}});

    ASSERT_TRUE(available && available->isSuccess());
    ASSERT_EQ(available->successValue().result.size(), 1u);
    EXPECT_EQ(available->successValue().result[0].title, "Eight");
    EXPECT_EQ(perk->error(), NetworkError::notFound());
    EXPECT_EQ(proven->value(), recipes);
    ASSERT_TRUE(voices && voices->isSuccess());
    EXPECT_EQ(voices->successValue().at(0).name, "Mia");
}

} // namespace

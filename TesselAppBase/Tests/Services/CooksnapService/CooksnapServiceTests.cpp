/*
 * Drives the cooksnap service through a fake API and a fake data store, checking which request
 * goes out, what the store is told and what the caller hears. The fixture gives each test its own
 * fakes and a service holding both. A typical test makes a call, inspects the last request,
 * answers it by hand and drains the main queue before looking at the results. Fetches must leave
 * the store untouched, while posts, deletions and reports change it on success, before their
 * completion runs, and only while the service is alive.
 */
#include "TesselAppBase/Main/Services/CooksnapService/CooksnapService.hpp"

#include "Outside/Endpointry/Endpoints/Comments/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Report/POST.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/GET.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/ID.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/Networks.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/POST.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Cooksnaps.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Storehold/Testing/FakeCooksnapsDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Endpointry::CommentDTO;
using Endpointry::CommentResultDTO;
using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using Storehold::Testing::FakeCooksnapsDataStore;
using TesselAppBase::CooksnapService;
namespace Endpoints = Endpointry::Endpoints;
using Call = FakeCooksnapsDataStore::Call;
using PostResponse = Endpoints::Recipes::ID::Comments::POST::Response;

// Fills in the id and body and leaves the other fields at their defaults. The posting test calls
// this twice with the same arguments, once for the answer and once for the comment it expects
// back.
CommentDTO commentDTO(std::int64_t id, std::string body) {
    CommentDTO dto;
    dto.id = id;
    dto.body = std::move(body);
    return dto;
}

// Renders a 2 by 2 image with an empty drawing block. The tests need only an image that has PNG
// data to send and compare, so its content does not matter.
UIKit::UIImageRef photo() {
    return UIKit::UIGraphicsImageRenderer(CoreGraphics::CGSize{2, 2}, {1, false})
        .image([](UIKit::UIGraphicsImageRendererContext&) {});
}

class CooksnapServiceTests : public testing::Test {
protected:
    // The main queue outlives a test, so leftover blocks are run here and not during the next one.
    // The locals of the test body are already destroyed by now, so a completion that captures them
    // by reference must be drained inside the body.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    const std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    const std::shared_ptr<FakeCooksnapsDataStore> store = std::make_shared<FakeCooksnapsDataStore>();
    // Declared after the fakes because its initializer reads them and members are initialized in
    // declaration order. It is not const, so that a test can release it early with reset().
    std::shared_ptr<CooksnapService> service = std::make_shared<CooksnapService>(api, store);
};

// The caller gives user, query and page, and the page size of 10 comes from the service. Page 0,
// page -2 and a query of two spaces must go out as given, with no clamping or trimming.
TEST_F(CooksnapServiceTests, AUsersListAsksForTenPerPageAndSendsQueryAndPageUnchanged) {
    struct Case {
        std::string query;
        std::int64_t page;
    };
    const Case cases[] = {{"", 1}, {"soup", 7}, {"  ", 0}, {"x", -2}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.page);
        const auto returned = service->getList(42, testCase.query, testCase.page, [](auto) {});
        const auto* sent = api->last()->endpointAs<Endpoints::Users::ID::Cooksnaps>();
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(*sent, (Endpoints::Users::ID::Cooksnaps{42, testCase.query, {.page = testCase.page, .perPage = 10}}));
        // The caller gets the very request the fake recorded, so cancelling the handle acts on the
        // request that was sent. The cast only gives both pointers the same type.
        EXPECT_EQ(returned, std::static_pointer_cast<Endpointry::Request>(api->last()));
    }
}

TEST_F(CooksnapServiceTests, ListsAndFetchesPassArgumentsAndResultsThroughOnTheMainQueue) {
    const Entityset::CursorPaginationParams cursor{.after = "abc", .limit = 12};
    std::vector<std::string> received;
    // Builds a completion that logs label, outcome and queue as one string, such as "latest failed
    // main". The label is copied into the inner lambda because the parameter is gone once note
    // returns, while received stays a reference so that all completions share one log.
    const auto note = [&](std::string what) {
        return [&received, what](const auto& result) {
            received.push_back(what + (result.isSuccess() ? " ok" : " failed") +
                               (Dispatch::DispatchQueue::main().isCurrent() ? " main" : " elsewhere"));
        };
    };

    const auto list = service->getList(42, "soup", 2, note("list"));
    Endpointry::CooksnapDTO cooksnap;
    cooksnap.id = 3;
    api->last()->succeed(Endpoints::Users::ID::Cooksnaps::Response{{cooksnap}, std::nullopt});

    const auto latest = service->getLatestCooksnaps(cursor, note("latest"));
    EXPECT_EQ(*api->last()->endpointAs<Endpoints::Cooksnaps::GET>(), Endpoints::Cooksnaps::GET{cursor});
    EXPECT_NE(latest, nullptr);
    api->last()->fail(NetworkError::forbidden());

    const auto network = service->getCooksnapsFromMyNetwork(cursor, note("network"));
    EXPECT_EQ(*api->last()->endpointAs<Endpoints::Cooksnaps::Networks>(), Endpoints::Cooksnaps::Networks{cursor});
    EXPECT_NE(network, nullptr);
    // Cancelling must still complete the request, as a failure and on the main queue, which is why
    // the log expects "network failed main".
    network->cancel();

    service->fetchCooksnap(9, note("one"));
    EXPECT_EQ(*api->last()->endpointAs<Endpoints::Cooksnaps::ID>(), Endpoints::Cooksnaps::ID{9});
    api->last()->succeed(Endpointry::CooksnapResultDTO{cooksnap});

    for (const auto& sent : api->sent()) EXPECT_EQ(sent->callbackQueue(), Dispatch::DispatchQueue::main());
    Dispatch::MainQueue::drain();
    // The entries follow the order in which the requests were answered, and one entry per call
    // shows that each completion ran once.
    EXPECT_EQ(received, (std::vector<std::string>{"list ok main", "latest failed main", "network failed main",
                                                  "one ok main"}));
    // Fetched cooksnaps are not written to the store by the service; a caller that wants them
    // there uses storeCooksnaps.
    EXPECT_TRUE(store->calls().empty());
}

// Follows one post from request to completion. The write hook and the completion append to the
// same log, so the order of its entries proves that the comment is stored before the caller is
// told.
TEST_F(CooksnapServiceTests, PostingUsesTheCooksnapLabelSharesToFeedAndStoresBeforeTheCompletion) {
    const auto image = photo();
    std::vector<std::string> events;
    store->setOnWrite([&] { events.push_back("store"); });
    std::optional<Entityset::CommentResponseWithNudgeFollowing> answered;
    service->sendCooksnap(8, image, std::nullopt,
                          [&](Base::Result<Entityset::CommentResponseWithNudgeFollowing, NetworkError> result) {
                              events.push_back("completion");
                              answered = result.successValue();
                          });

    const auto* sent = api->last()->endpointAs<Endpoints::Recipes::ID::Comments::POST>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->recipeId, 8);
    EXPECT_EQ(sent->label, Entityset::Comment::Label::cooksnap);
    // A missing text is sent as an empty body; the next test covers a given text.
    EXPECT_EQ(sent->body, "");
    EXPECT_TRUE(sent->shareToFeed);
    // Presence is checked first, so that the comparison below cannot pass with nothing on both
    // sides.
    ASSERT_TRUE(sent->image);
    EXPECT_EQ(sent->image, image->pngData());

    // The second value is the nudge flag, which must reach the caller unchanged next to the mapped
    // comment.
    api->last()->succeed(PostResponse{commentDTO(40, "Made it"), true});
    Dispatch::MainQueue::drain();

    const auto comment = TesselAppBase::CommentMapper::toEntity(commentDTO(40, "Made it"));
    EXPECT_EQ(events, (std::vector<std::string>{"store", "completion"}));
    EXPECT_EQ(store->calls(), (std::vector<Call>{FakeCooksnapsDataStore::StoreComment{comment}}));
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->result, comment);
    EXPECT_EQ(answered->nudgeFollowing, true);
}

// The first post fails and the second is answered after the service has been released. The second
// caller still hears success, hence false then true, but neither post may write to the store.
TEST_F(CooksnapServiceTests, AFailedOrOrphanedPostLeavesTheStoreAlone) {
    std::vector<bool> outcomes;
    const auto keep = [&](const auto& result) { outcomes.push_back(result.isSuccess()); };
    service->sendCooksnap(8, photo(), std::string("Text"), keep);
    EXPECT_EQ(api->last()->endpointAs<Endpoints::Recipes::ID::Comments::POST>()->body, "Text");
    api->last()->fail(NetworkError::serviceUnavailable());
    service->sendCooksnap(8, photo(), std::nullopt, keep);
    const auto late = api->last();
    service.reset();
    late->succeed(PostResponse{commentDTO(41, ""), std::nullopt});
    Dispatch::MainQueue::drain();

    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(store->calls().empty());
}

// Deleting and reporting remove the cooksnap from the store on success only, whatever the block
// flag, and not when the service is gone.
TEST_F(CooksnapServiceTests, DeletingAndReportingRemoveTheStoredCooksnap) {
    struct Case {
        const char* name;
        std::function<void(CooksnapService&, CooksnapService::VoidCompletion)> call;
        Endpointry::AnyEndpoint expected;
    };
    // All three calls act on comment 5, the id that the removal check expects. The two reports
    // differ only in the block flag, which must reach the endpoint without changing what happens
    // to the store.
    const std::vector<Case> cases = {
        {"delete", [](CooksnapService& s, auto done) { s.deleteCooksnap(5, std::move(done)); },
         Endpointry::AnyEndpoint(Endpoints::Comments::DELETE{5})},
        {"report without blocking", [](CooksnapService& s, auto done) { s.reportCooksnap(5, false, std::move(done)); },
         Endpointry::AnyEndpoint(Endpoints::Comments::Report::POST{5, false})},
        {"report and block", [](CooksnapService& s, auto done) { s.reportCooksnap(5, true, std::move(done)); },
         Endpointry::AnyEndpoint(Endpoints::Comments::Report::POST{5, true})},
    };
    enum class Outcome { success, failure, released };
    for (const auto& testCase : cases) {
        // Three calls with three outcomes make nine runs. Each run has its own store and service,
        // so its recorded calls start empty; only the fake API is shared, which is why the request
        // is taken with last().
        for (const auto outcome : {Outcome::success, Outcome::failure, Outcome::released}) {
            // The trace prints the outcome as its number: 0 for success, 1 for failure, 2 for
            // released.
            SCOPED_TRACE(testCase.name + std::string(" ") + std::to_string(static_cast<int>(outcome)));
            const auto tested = std::make_shared<FakeCooksnapsDataStore>();
            auto owner = std::make_shared<CooksnapService>(api, tested);
            std::vector<std::string> events;
            tested->setOnWrite([&] { events.push_back("remove"); });
            testCase.call(*owner, [&](Base::Result<void, NetworkError> result) {
                events.push_back(result.isSuccess() ? "success" : "failure");
                if (result.isFailure()) {
                    EXPECT_EQ(result.failureValue(), NetworkError::notFound());
                }
            });
            const auto sent = api->last();
            EXPECT_TRUE(sent->endpoint() == testCase.expected);
            // The release has to come before the answer. The released run is then answered with
            // success, so an empty store there can only be due to the release and not to an error.
            if (outcome == Outcome::released) owner.reset();
            if (outcome == Outcome::failure) sent->fail(NetworkError::notFound());
            else sent->succeed(CommentResultDTO{commentDTO(5, "x")});
            Dispatch::MainQueue::drain();

            switch (outcome) {
            case Outcome::success:
                // Removal comes first, so a caller that reads the store on success no longer finds
                // the cooksnap.
                EXPECT_EQ(events, (std::vector<std::string>{"remove", "success"}));
                EXPECT_EQ(tested->calls(), (std::vector<Call>{FakeCooksnapsDataStore::Remove{5}}));
                break;
            case Outcome::failure:
                EXPECT_EQ(events, (std::vector<std::string>{"failure"}));
                EXPECT_TRUE(tested->calls().empty());
                break;
            case Outcome::released:
                EXPECT_EQ(events, (std::vector<std::string>{"success"}));
                EXPECT_TRUE(tested->calls().empty());
                break;
            }
        }
    }
}

TEST_F(CooksnapServiceTests, StoreOperationsPassStraightThroughAndFailuresAreDropped) {
    const std::vector<Storehold::CooksnapsDataStoreItem> items = {{1, "a"}, {2, "b"}};
    service->storeCooksnaps(items);
    const auto token = service->subscribeToStoredCooksnapsUpdates([](const auto&) {});
    // The service hands out the store's own token without wrapping it.
    EXPECT_EQ(token, store->lastToken());
    EXPECT_EQ(store->handlers().size(), 1u);
    EXPECT_EQ(store->calls(), (std::vector<Call>{FakeCooksnapsDataStore::StoreItems{items}}));

    // From here on, store writes fail with this exception. Storing must not let it escape, and a
    // deletion whose request succeeded must still report success, since the result tells of the
    // request and not of the local store.
    store->setWriteFailure(std::make_exception_ptr(std::runtime_error("full")));
    EXPECT_NO_THROW(service->storeCooksnaps(items));
    // Stays empty if the completion never runs, so the check below tells a missing call from a
    // failed one.
    std::optional<bool> succeeded;
    service->deleteCooksnap(1, [&](Base::Result<void, NetworkError> result) { succeeded = result.isSuccess(); });
    api->last()->succeed(CommentResultDTO{commentDTO(1, "")});
    Dispatch::MainQueue::drain();
    EXPECT_EQ(succeeded, true);
    // The one request is the deletion; storing and subscribing do not touch the API.
    EXPECT_EQ(api->sentCount(), 1u);
}

} // namespace

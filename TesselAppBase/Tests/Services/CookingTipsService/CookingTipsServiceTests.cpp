/*
 * Checks the tips service against a fake API and a fake draft store: what each call sends, how the
 * answer reaches the caller, and which changes go out over the notification centre. A test starts
 * an operation, answers the recorded request by hand and drains the main queue, where broadcast
 * and completion then run. Observers and completions often write to the same log, so its order
 * shows which came first. Error texts and the equality of changes are tested without the fixture.
 */
#include "TesselAppBase/Main/Services/CookingTipsService/CookingTipsService.hpp"

#include "Outside/Endpointry/Endpoints/Tips/Delete.hpp"
#include "Outside/Endpointry/Endpoints/Tips/ID.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Post.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Put.hpp"
#include "Outside/Endpointry/Endpoints/Tips/Report/Post.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Tips.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Storehold/Testing/FakeTipEditDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedTipsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"
#include "TesselAppBase/Main/Services/CookingTipsService/TipEdit+TipEditSeed.hpp"
#include "TesselResources/Main/R.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::TipDTO;
using Endpointry::TipResultDTO;
using Endpointry::Testing::FakeTesselAPI;
using TesselAppBase::CookingTipsChange;
using TesselAppBase::CookingTipsService;
using TesselAppBase::CookingTipsServiceError;
namespace Tips = Endpointry::Endpoints::Tips;

// Tests choose the identifier so that an event can be traced to its answer: 31 for a creation
// cannot be mistaken for the 12 that the draft carries.
TipDTO tipDTO(std::int64_t id, std::string title = "Crisp skin") {
    return TipDTO{.id = id, .title = std::move(title), .sections = {Endpointry::TipSectionDTO{.id = 3}}};
}

// Shares its title with the default of tipDTO, so a test that must tell the server's data from the
// draft's has to pass tipDTO another title.
Entityset::TipEditSeed seed() {
    return Entityset::TipEditSeed{.localId = "draft-1",
                                  .remoteId = 12,
                                  .title = "Crisp skin",
                                  .sections = {{.remoteId = 3, .description = "Dry it first"}}};
}

// Reduces a change to its kind and tip identifier, so removed(13) becomes "removed 13". Other
// payload, such as a title, is lost here; tests that care about it compare `changes` instead.
std::string describe(const CookingTipsChange& change) {
    if (const auto* created = change.as<CookingTipsChange::Created>())
        return "created " + std::to_string(created->tip.id);
    if (const auto* updated = change.as<CookingTipsChange::Updated>())
        return "updated " + std::to_string(updated->tip.id);
    if (const auto* removed = change.as<CookingTipsChange::Removed>())
        return "removed " + std::to_string(removed->tipId);
    // Dereferenced without a check, on the assumption that whatever is none of the three cases
    // above is Reported. A new case needs its own branch before this line.
    return "reported " + std::to_string(change.as<CookingTipsChange::Reported>()->tipId);
}

// The API, store and centre are separate members so that a test can build more services on the
// same parts, or swap the centre alone.
class CookingTipsServiceTests : public testing::Test {
protected:
    // Empties the main queue while the members still exist, so that no answer left by one test
    // runs during the next.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // Records each change twice: as prefixed text in `events`, where completions may log too, and
    // as a value in `changes` for full comparison. The caller must keep the returned token,
    // because releasing it ends the observation. The prefix is copied into the callback, which
    // outlives this call.
    std::shared_ptr<Storehold::HandlerToken> recordChanges(CookingTipsService& from,
                                                           std::string prefix = "broadcast ") {
        return from.observeCookingTipsChanges([this, prefix](const CookingTipsChange& change) {
            events.push_back(prefix + describe(change));
            changes.push_back(change);
        });
    }

    const std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    const std::shared_ptr<Storehold::Testing::FakeTipEditDataStore> store =
        std::make_shared<Storehold::Testing::FakeTipEditDataStore>();
    const std::shared_ptr<Foundation::NotificationCenter> center = std::make_shared<Foundation::NotificationCenter>();
    // Not const, unlike its neighbours, because one test releases it to show that observers live
    // on without it.
    std::shared_ptr<CookingTipsService> service = std::make_shared<CookingTipsService>(store, api, center);
    // Takes entries from observers and, where a test passes it to an operation, from completions
    // as well; their relative order is what such a test checks.
    std::vector<std::string> events;
    std::vector<CookingTipsChange> changes;
};

// The four changing operations, each with how it completes and what it broadcasts.
struct ChangingOperation {
    const char* name;
    // Starts the operation; the completion logs "completion ok <detail>" or "completion failed <error>".
    std::function<void(CookingTipsService&, std::vector<std::string>&)> start;
    // Answers the pending request. The payload type has to suit the endpoint: a TipResultDTO for
    // three of the operations, Empty for the report.
    std::function<void(FakeTesselAPI::SentRequest&)> succeed;
    // The text `describe` gives for the expected change, without the recorder's prefix.
    std::string broadcast;
    // Kept apart from `broadcast` because an operation whose service is gone still logs this line
    // but not the other.
    std::string successLog;
    // Whether the failure reaches the caller wrapped in `network`.
    bool wrapsFailure;
};

// Callers spell out T, since it cannot be deduced from a lambda handed to the std::function
// parameter. Once T is given, the lambda converts.
template <class T>
void logResult(std::vector<std::string>& log, const Base::Result<T, CookingTipsServiceError>& result,
               std::function<std::string(const T&)> detail) {
    if (result.isSuccess())
        log.push_back("completion ok " + detail(result.successValue()));
    else
        log.push_back("completion failed " + result.failureValue().debugDescription());
}

// Lets several tests apply one rule to all four operations in a loop. The log is captured by
// reference, so it must live until the main queue has been drained; the tests pass the fixture's
// `events`.
std::vector<ChangingOperation> changingOperations() {
    // The operations outlive this function, so they capture this helper by value.
    const auto tipId = [](const Entityset::Tip& tip) { return std::to_string(tip.id); };
    return {
        {"createTip",
         [=](CookingTipsService& service, std::vector<std::string>& log) {
             service.createTip(seed(), [&log, tipId](auto result) { logResult<Entityset::Tip>(log, result, tipId); });
         },
         [](FakeTesselAPI::SentRequest& request) { request.succeed(TipResultDTO{tipDTO(31)}); }, "created 31",
         "completion ok 31", true},
        {"updateTip",
         [=](CookingTipsService& service, std::vector<std::string>& log) {
             service.updateTip(12, seed(),
                               [&log, tipId](auto result) { logResult<Entityset::Tip>(log, result, tipId); });
         },
         [](FakeTesselAPI::SentRequest& request) { request.succeed(TipResultDTO{tipDTO(12)}); }, "updated 12",
         "completion ok 12", true},
        {"deleteTip",
         [](CookingTipsService& service, std::vector<std::string>& log) {
             // A deletion has no value to hand over: its completion gets an optional error, and an
             // empty one means success.
             service.deleteTip(12, [&log](std::optional<CookingTipsServiceError> error) {
                 log.push_back(error ? "completion failed " + error->debugDescription() : "completion ok");
             });
         },
         // The server's tip names the removed identifier, even where it differs.
         [](FakeTesselAPI::SentRequest& request) { request.succeed(TipResultDTO{tipDTO(13)}); }, "removed 13",
         "completion ok", true},
        {"reportTip",
         [](CookingTipsService& service, std::vector<std::string>& log) {
             // This completion receives the client's NetworkError directly, which is why
             // wrapsFailure is false here. The Empty answer holds no identifier, so the 12 in the
             // broadcast can only come from the argument.
             service.reportTip(12, true, [&log](Base::Result<Entityset::Empty, NetworkError> result) {
                 log.push_back(result.isSuccess() ? "completion ok"
                                                  : "completion failed " + result.failureValue().debugDescription());
             });
         },
         [](FakeTesselAPI::SentRequest& request) { request.succeed(Entityset::Empty{}); }, "reported 12",
         "completion ok", false},
    };
}

// Comparing the whole log fixes both order and number. For createTip it must be exactly "broadcast
// created 31", then "completion ok 31".
TEST_F(CookingTipsServiceTests, AChangeIsBroadcastBeforeTheCompletion) {
    const auto token = recordChanges(*service);
    for (const auto& operation : changingOperations()) {
        // The log is shared by all passes, so entries of the previous operation have to go before
        // the next one starts.
        events.clear();
        operation.start(*service, events);
        ASSERT_NE(api->last(), nullptr) << operation.name;
        operation.succeed(*api->last());
        EXPECT_TRUE(events.empty()) << operation.name << ": the answer arrives on the main queue";
        Dispatch::MainQueue::drain();
        EXPECT_EQ(events, (std::vector<std::string>{"broadcast " + operation.broadcast, operation.successLog}))
            << operation.name;
    }
    EXPECT_TRUE(store->calls().empty()) << "the API operations never touch the drafts";
}

// The log must hold a single entry, which shows at once that the completion ran exactly once and
// that no broadcast accompanied it.
TEST_F(CookingTipsServiceTests, AFailureBroadcastsNothingAndReachesTheCallerAsItCame) {
    const auto token = recordChanges(*service);
    const NetworkError failure = NetworkError::apiError("Tip is too long");
    for (const auto& operation : changingOperations()) {
        events.clear();
        operation.start(*service, events);
        api->last()->fail(failure);
        Dispatch::MainQueue::drain();
        // Three operations wrap the client's error in the service's own type, while reporting
        // passes it on bare, so the expected text is built accordingly.
        const std::string error = operation.wrapsFailure ? CookingTipsServiceError::network(failure).debugDescription()
                                                         : failure.debugDescription();
        EXPECT_EQ(events, (std::vector<std::string>{"completion failed " + error})) << operation.name;
    }
}

TEST_F(CookingTipsServiceTests, AServiceReleasedMeanwhileStillCompletesButBroadcastsNothing) {
    // An observer of the same centre would hear a broadcast of any service.
    auto other = std::make_shared<CookingTipsService>(store, api, center);
    // The recorder sits on a service that stays alive, so a missing broadcast cannot be blamed on
    // the observer having gone with the released one.
    const auto token = recordChanges(*other);
    for (const auto& operation : changingOperations()) {
        events.clear();
        auto doomed = std::make_shared<CookingTipsService>(store, api, center);
        operation.start(*doomed, events);
        // Released after the request is sent but before it is answered. The completion must
        // therefore not depend on the service still existing, while the broadcast does.
        doomed.reset();
        operation.succeed(*api->last());
        Dispatch::MainQueue::drain();
        EXPECT_EQ(events, (std::vector<std::string>{operation.successLog})) << operation.name;
    }
}

// Nothing is answered here; the fake records requests as they are sent, so no drain is needed.
// Most calls use different numbers, so an argument passed to the wrong place would show.
TEST_F(CookingTipsServiceTests, EachOperationSendsItsEndpointWithTheArgumentsAsGiven) {
    const auto ignore = [](auto) {};
    service->createTip(seed(), ignore);
    service->updateTip(12, seed(), ignore);
    service->deleteTip(12, [](std::optional<CookingTipsServiceError>) {});
    service->getTipResponse(14, ignore);
    service->getTips(std::string("crispy"), Tips::Get::Order::recent, 3, 25, ignore);
    // Missing arguments stay missing, and 0 and -1 arrive unchanged: the service neither fills in
    // defaults nor checks the range.
    service->getTips(std::nullopt, std::nullopt, 0, -1, ignore);
    // An integer as first argument selects the overload that sends Users::ID::Tips, not Tips::Get.
    service->getTips(77, std::string("soup"), 2, 10, ignore);
    service->reportTip(15, false, ignore);
    service->reportTip(16, true, ignore);

    // The expected body comes from the same conversion the service is meant to use, so this test
    // covers the sending only. The rules of the conversion have tests of their own.
    const auto edit = TesselAppBase::makeTipEdit(seed());
    EXPECT_EQ(api->sentEndpoints<Tips::Post>(), std::vector<Tips::Post>{{edit}});
    EXPECT_EQ(api->sentEndpoints<Tips::Put>(), (std::vector<Tips::Put>{{12, edit}}));
    EXPECT_EQ(api->sentEndpoints<Tips::Delete>(), std::vector<Tips::Delete>{{12}});
    EXPECT_EQ(api->sentEndpoints<Tips::ID>(), std::vector<Tips::ID>{{14}});
    EXPECT_EQ(api->sentEndpoints<Tips::Get>(), (std::vector<Tips::Get>{{"crispy", Tips::Get::Order::recent, {3, 25}},
                                                                       {std::nullopt, std::nullopt, {0, -1}}}));
    EXPECT_EQ(api->sentEndpoints<Endpointry::Endpoints::Users::ID::Tips>(),
              (std::vector<Endpointry::Endpoints::Users::ID::Tips>{{77, "soup", {2, 10}}}));
    EXPECT_EQ(api->sentEndpoints<Tips::Report::Post>(), (std::vector<Tips::Report::Post>{{15, false}, {16, true}}));
    // Fetches are included: each request asks for its answer on the main queue, which is why the
    // tests drain that queue before they look at results.
    for (const auto& request : api->sent()) EXPECT_EQ(request->callbackQueue(), Dispatch::DispatchQueue::main());
}

// The blocking flag belongs to the request alone; the change carries only the tip identifier, so
// both passes expect reported(40).
TEST_F(CookingTipsServiceTests, ReportingWithOrWithoutBlockingBroadcastsTheSameChange) {
    const auto token = recordChanges(*service);
    for (bool blockUser : {false, true}) {
        changes.clear();
        // Created anew in each pass, so it starts empty; if it is still empty after the drain, the
        // completion never ran.
        std::optional<Base::Result<Entityset::Empty, NetworkError>> outcome;
        service->reportTip(40, blockUser, [&](auto result) { outcome = result; });
        api->last()->succeed(Entityset::Empty{});
        Dispatch::MainQueue::drain();
        EXPECT_EQ(changes, std::vector<CookingTipsChange>{CookingTipsChange::reported(40)}) << blockUser;
        ASSERT_TRUE(outcome && outcome->isSuccess()) << blockUser;
    }
    EXPECT_TRUE(store->calls().empty());
}

TEST_F(CookingTipsServiceTests, TheCreatedTipIsTheOneTheServerReturned) {
    const auto token = recordChanges(*service);
    std::optional<Base::Result<Entityset::Tip, CookingTipsServiceError>> outcome;
    service->createTip(seed(), [&](auto result) { outcome = result; });
    // The title differs from the draft's "Crisp skin", so a service that echoed the draft it was
    // given would fail the comparisons below.
    api->last()->succeed(TipResultDTO{tipDTO(31, "As published")});
    Dispatch::MainQueue::drain();

    // Mapping the same DTO gives the whole expected entity. Broadcast and completion are both held
    // against it, so they must agree with each other too.
    const Entityset::Tip published = TesselAppBase::TipMapper::toEntity(tipDTO(31, "As published"));
    EXPECT_EQ(changes, std::vector<CookingTipsChange>{CookingTipsChange::created(published)});
    ASSERT_TRUE(outcome && outcome->isSuccess());
    EXPECT_EQ(outcome->successValue(), published);
}

TEST_F(CookingTipsServiceTests, FetchesPassTheAnswerOnAndNeverBroadcast) {
    const auto token = recordChanges(*service);
    const NetworkError failure = NetworkError::notFound();

    std::vector<Base::Result<Entityset::TipResponse, CookingTipsServiceError>> responses;
    service->getTipResponse(14, [&](auto result) { responses.push_back(result); });
    api->last()->succeed(TipResultDTO{tipDTO(14)});
    // Both requests are answered before the one drain further down. Answers run in the order they
    // were given, so index 0 is the success and index 1 the failure.
    service->getTipResponse(14, [&](auto result) { responses.push_back(result); });
    api->last()->fail(failure);

    std::vector<Base::Result<Entityset::PagedTips, NetworkError>> pages;
    const auto listing =
        service->getTips(std::nullopt, std::nullopt, 1, 20, [&](auto result) { pages.push_back(result); });
    // Compared before the next call, because last() then refers to a newer request.
    EXPECT_EQ(listing, api->last()) << "the request handle is the client's";
    const Endpointry::TipsResultDTO page{.result = {tipDTO(1), tipDTO(2)}};
    api->last()->succeed(page);
    const auto usersListing = service->getTips(5, std::nullopt, 1, 20, [&](auto result) { pages.push_back(result); });
    EXPECT_EQ(usersListing, api->last());
    api->last()->fail(failure);
    Dispatch::MainQueue::drain();

    ASSERT_EQ(responses.size(), 2u);
    ASSERT_TRUE(responses[0].isSuccess());
    EXPECT_EQ(responses[0].successValue().result, TesselAppBase::TipMapper::toEntity(tipDTO(14)));
    ASSERT_TRUE(responses[1].isFailure());
    // Fetching one tip wraps the client's error in `network`; the listings declare NetworkError as
    // their failure type and hand it on as it is.
    EXPECT_EQ(responses[1].failureValue(), CookingTipsServiceError::network(failure));

    ASSERT_EQ(pages.size(), 2u);
    ASSERT_TRUE(pages[0].isSuccess());
    EXPECT_EQ(pages[0].successValue(), TesselAppBase::PagedTipsMapper::toEntity(page));
    ASSERT_TRUE(pages[1].isFailure());
    EXPECT_EQ(pages[1].failureValue(), failure) << "unwrapped";
    EXPECT_TRUE(changes.empty());
}

// Four notifications carry the right name but no usable change: no dictionary, a plain string, an
// opaque value of another type, and a real change under the wrong key. Each must be passed over
// without reaching the callback.
TEST_F(CookingTipsServiceTests, ObserversIgnoreNotificationsWithoutAChange) {
    const auto token = recordChanges(*service);
    // Must equal the name the service observes. The positive case at the end guards this, since
    // with a wrong name the four ignored posts would pass for no reason.
    const Foundation::NotificationName name("CookingTipsService.ChangeNotification");
    center->post(name);
    center->post(name, Foundation::AnyValue::Dictionary{{"change", "created"}});
    center->post(name, Foundation::AnyValue::Dictionary{
                           {"change", Foundation::AnyValue::opaque(std::make_shared<const Entityset::Tip>())}});
    center->post(name, Foundation::AnyValue::Dictionary{
                           {"other", Foundation::AnyValue::opaque(
                                         std::make_shared<const CookingTipsChange>(CookingTipsChange::removed(1)))}});
    EXPECT_TRUE(changes.empty());

    // The broadcast's own form, posted by anyone, is heard.
    center->post(name, Foundation::AnyValue::Dictionary{
                           {"change", Foundation::AnyValue::opaque(
                                          std::make_shared<const CookingTipsChange>(CookingTipsChange::removed(2)))}});
    // Checked without a drain: posting on the centre calls its observers before post returns. In
    // the other tests the delay comes from the API's answer, not from the centre.
    EXPECT_EQ(changes, std::vector<CookingTipsChange>{CookingTipsChange::removed(2)});
}

// What links an observer to a change is the centre, not the service it was registered through.
TEST_F(CookingTipsServiceTests, ObserversHearEveryServiceOfTheirCentreOnly) {
    auto sameCentre = std::make_shared<CookingTipsService>(store, api, center);
    auto ownCentre =
        std::make_shared<CookingTipsService>(store, api, std::make_shared<Foundation::NotificationCenter>());
    const auto first = recordChanges(*service, "first ");
    const auto second = recordChanges(*sameCentre, "second ");
    const auto own = recordChanges(*ownCentre, "own ");

    for (auto* reporter : {service.get(), sameCentre.get(), ownCentre.get()}) {
        reporter->reportTip(8, false, [](auto) {});
        api->last()->succeed(Entityset::Empty{});
    }
    Dispatch::MainQueue::drain();
    // The first two reports go through the shared centre, and each reaches "first" and then
    // "second", in order of registration. The third goes through the separate centre and reaches
    // only "own", which makes five entries.
    EXPECT_EQ(events, (std::vector<std::string>{"first reported 8", "second reported 8", "first reported 8",
                                                "second reported 8", "own reported 8"}));
}

// Three observers start out on one centre and two are ended in different ways, so a single entry
// from "kept" shows that each way works and leaves the others alone.
TEST_F(CookingTipsServiceTests, AnInvalidatedOrReleasedTokenHearsNothingMore) {
    auto invalidated = recordChanges(*service, "invalidated ");
    auto released = recordChanges(*service, "released ");
    const auto kept = recordChanges(*service, "kept ");
    invalidated->invalidate();
    // Repeating the call shows that invalidating an already invalidated token does no harm.
    invalidated->invalidate();
    // Drops the test's only reference to this token, which ends the observation without an
    // explicit invalidate.
    released.reset();
    // A token outlives its service and still hears the centre.
    auto other = std::make_shared<CookingTipsService>(store, api, center);
    // `kept` was registered through this service, yet must still hear the report that `other`
    // makes on the same centre.
    service.reset();

    other->reportTip(9, false, [](auto) {});
    api->last()->succeed(Entityset::Empty{});
    Dispatch::MainQueue::drain();
    EXPECT_EQ(events, std::vector<std::string>{"kept reported 9"});
}

TEST(CookingTipsServiceError, ShowsTheGenericTextExceptForNetworkFailures) {
    // Read from the resources rather than written out, so a change of wording or language does not
    // break the test.
    const std::string generic = TesselResources::R::string::localizable::commonToastGeneric_error();
    for (const auto& error :
         {CookingTipsServiceError::tipNotFound("draft-1"), CookingTipsServiceError::imageUploadsFailed(2),
          CookingTipsServiceError::timedOut(), CookingTipsServiceError::unknown()}) {
        EXPECT_EQ(error.errorDescription(), generic) << error.debugDescription();
        EXPECT_EQ(error.failureReason(), std::nullopt);
        EXPECT_EQ(error.recoverySuggestion(), std::nullopt);
        EXPECT_EQ(error.helpAnchor(), std::nullopt);
    }
    // A network error supplies its own text: the message given to apiError comes through
    // unchanged, both from the error itself and through localizedDescription.
    const auto network = CookingTipsServiceError::network(NetworkError::apiError("Title is missing"));
    EXPECT_EQ(network.errorDescription(), "Title is missing");
    EXPECT_EQ(Foundation::localizedDescription(network), "Title is missing");
}

TEST(CookingTipsChange, IsEqualOnlyForTheSameCaseAndPayload) {
    Entityset::Tip a;
    a.id = 5;
    // Same identifier 5 but another title, so created(a) and created(b) differ only if the whole
    // tip is compared and not just its identifier.
    Entityset::Tip b = a;
    b.title = "other";
    EXPECT_EQ(CookingTipsChange::created(a), CookingTipsChange::created(a));
    EXPECT_NE(CookingTipsChange::created(a), CookingTipsChange::created(b));
    EXPECT_NE(CookingTipsChange::created(a), CookingTipsChange::updated(a));
    EXPECT_EQ(CookingTipsChange::removed(5), CookingTipsChange::removed(5));
    // Both hold the number 5, so only the case can tell them apart.
    EXPECT_NE(CookingTipsChange::removed(5), CookingTipsChange::reported(5));
    EXPECT_NE(CookingTipsChange::removed(5), CookingTipsChange::removed(6));
}

} // namespace

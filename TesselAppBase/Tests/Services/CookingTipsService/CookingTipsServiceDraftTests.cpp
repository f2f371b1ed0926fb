/*
 * Exercises the draft side of CookingTipsService: making seeds, observing a stored draft, and
 * waiting until a draft's images have been uploaded. A fake store plays back reports by hand, and
 * the handlers turn each result into a short string in the fixture's delivered list, so a test
 * compares plain text in order. Time-outs run on a manual clock, which must be advanced and
 * followed by a drain of the main queue before their result shows. Reports from the store reach
 * the handlers directly, without a drain.
 */
#include "TesselAppBase/Main/Services/CookingTipsService/CookingTipsService.hpp"

#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Storehold/Testing/FakeTipEditDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Entityset::ImageEdit;
using Entityset::TipEditSeed;
using Storehold::ImageEditPredicate;
using Storehold::ResultsCollection;
using Storehold::TipEditPredicate;
using Storehold::Testing::FakeTipEditDataStore;
using TesselAppBase::CookingTipsService;
using TesselAppBase::CookingTipsServiceError;
using Status = ImageEdit::UploaderStatus;
using SeedResult = Base::Result<TipEditSeed, CookingTipsServiceError>;
using DraftChange = FakeTipEditDataStore::TipEditChange;
using ImageChange = FakeTipEditDataStore::ImageEditChange;

// The local id matches the one that observe() and wait() ask for. Tests vary only the title, which
// is also what describe() prints, so the title identifies the state that was delivered.
TipEditSeed draft(std::string title = "Crisp skin") {
    return TipEditSeed{.localId = "draft-1", .title = std::move(title), .sections = {{.description = "Dry it"}}};
}

// Serves in two places: as a single failed element inside a collection, and as the error of a
// whole report. The service treats these differently.
Base::AnyError undecodable() { return Base::makeAnyError(Foundation::DecodingError::dataCorrupted({}, "bad record")); }

FakeTipEditDataStore::TipEditElement ok(TipEditSeed seed) {
    return FakeTipEditDataStore::TipEditElement::success(std::move(seed));
}
FakeTipEditDataStore::TipEditElement broken() { return FakeTipEditDataStore::TipEditElement::failure(undecodable()); }

DraftChange initial(std::vector<FakeTipEditDataStore::TipEditElement> elements) {
    return DraftChange::initial(ResultsCollection<TipEditSeed>(std::move(elements)));
}
DraftChange update(std::vector<FakeTipEditDataStore::TipEditElement> elements) {
    return DraftChange::update(ResultsCollection<TipEditSeed>(std::move(elements)));
}

// An image whose source is still a file on the device. Its status decides whether the wait goes on
// or counts it as failed.
FakeTipEditDataStore::ImageEditElement local(Status status) {
    return FakeTipEditDataStore::ImageEditElement::success(
        ImageEdit{"image", ImageEdit::Source::local("/tmp/image.jpg"), status});
}
// An image with a remote source. It counts as done whatever its status says, which is why the
// status can be varied.
FakeTipEditDataStore::ImageEditElement remote(Status status = Status::uploaded) {
    Entityset::Image image;
    image.id = "img-1";
    return FakeTipEditDataStore::ImageEditElement::success(
        ImageEdit{"image", ImageEdit::Source::remote(image), status});
}
FakeTipEditDataStore::ImageEditElement brokenImage() {
    return FakeTipEditDataStore::ImageEditElement::failure(undecodable());
}

// Passing false for first makes the report an update, as the store would send after its initial
// one.
ImageChange images(std::vector<FakeTipEditDataStore::ImageEditElement> elements, bool first = true) {
    ResultsCollection<ImageEdit> collection(std::move(elements));
    return first ? ImageChange::initial(std::move(collection)) : ImageChange::update(std::move(collection));
}

// Shortens a result to one line: the title for a draft, the debug description for an error. Other
// fields of the draft are not compared through this path.
std::string describe(const SeedResult& result) {
    return result.isSuccess() ? "draft " + result.successValue().title : result.failureValue().debugDescription();
}

class CookingTipsServiceDraftTests : public testing::Test {
protected:
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // The handler captures the fixture and appends to delivered, so results of several
    // observations in one test share a list unless the test clears it.
    std::shared_ptr<Storehold::HandlerToken> observe() {
        return service->observeTipEdit("draft-1", [this](SeedResult result) { delivered.push_back(describe(result)); });
    }
    // The default of 0 schedules no time-out, so tests that don't concern time need no manual
    // clock.
    std::shared_ptr<Storehold::HandlerToken> wait(double timeOut = 0) {
        return service->waitForImageEditUploadsOnTipEdit(
            "draft-1", timeOut, [this](SeedResult result) { delivered.push_back(describe(result)); });
    }

    const std::shared_ptr<FakeTipEditDataStore> store = std::make_shared<FakeTipEditDataStore>();
    const std::shared_ptr<CookingTipsService> service =
        std::make_shared<CookingTipsService>(store, std::make_shared<Endpointry::Testing::FakeTesselAPI>(),
                                             std::make_shared<Foundation::NotificationCenter>());
    std::vector<std::string> delivered;
};

std::string tipNotFound() { return CookingTipsServiceError::tipNotFound("draft-1").debugDescription(); }
std::string unknown() { return CookingTipsServiceError::unknown().debugDescription(); }
std::string timedOut() { return CookingTipsServiceError::timedOut().debugDescription(); }

// MARK: - Seeds

TEST_F(CookingTipsServiceDraftTests, ANewSeedIsTheStoresAndAStoreFailureIsUnknown) {
    store->setNewTipEdit(draft("fresh"));
    EXPECT_EQ(service->newTipEditSeed(), draft("fresh"));

    store->setNewTipEditFailure(std::make_exception_ptr(std::runtime_error("disk full")));
    // Only the service's own error type is caught. If the store's runtime_error came through
    // unchanged, it would escape the handler and GoogleTest would report the test as failed.
    try {
        service->newTipEditSeed();
        ADD_FAILURE() << "no throw";
    } catch (const CookingTipsServiceError& error) {
        EXPECT_EQ(error, CookingTipsServiceError::unknown());
    }
}

TEST_F(CookingTipsServiceDraftTests, ASeedFromATipReplacesTheTipsDraftsFirst) {
    Entityset::Tip tip;
    tip.id = 44;
    tip.title = "Published";
    store->setCreatedTipEdit(draft("from the tip"));

    EXPECT_EQ(service->createTipEditSeed(tip), draft("from the tip"));
    // The order is the point here: drafts already made from tip 44 are deleted first, then the new
    // one is created. In the opposite order the deletion could take the new draft with it.
    EXPECT_EQ(store->calls(), (std::vector<std::string>{"deleteTipEdits", "createTipEdit"}));
    EXPECT_EQ(store->deletedPredicates(), std::vector<TipEditPredicate>{TipEditPredicate::remoteId(44)});
    EXPECT_EQ(store->createdFromTips(), std::vector<Entityset::Tip>{tip});
}

TEST_F(CookingTipsServiceDraftTests, ASeedFromATipFailsAsUnknownWhenEitherStoreCallFails) {
    Entityset::Tip tip;
    tip.id = 44;
    const auto expectUnknown = [&] {
        try {
            service->createTipEditSeed(tip);
            ADD_FAILURE() << "no throw";
        } catch (const CookingTipsServiceError& error) {
            EXPECT_EQ(error, CookingTipsServiceError::unknown());
        }
    };
    store->setDeleteTipEditsFailure(std::make_exception_ptr(std::runtime_error("locked")));
    expectUnknown();
    // With deletion failing, the call list stops there, so creation is not even attempted.
    EXPECT_EQ(store->calls(), std::vector<std::string>{"deleteTipEdits"}) << "no draft is made";

    // Clearing the first failure lets the second call get past deletion, so that creation is the
    // step that fails.
    store->setDeleteTipEditsFailure(nullptr);
    store->setCreateTipEditFailure(std::make_exception_ptr(std::runtime_error("full")));
    expectUnknown();
    // The single entry comes from the second half; the fake notes the attempt although it then
    // fails.
    EXPECT_EQ(store->createdFromTips().size(), 1u);
}

// MARK: - Observing a draft

TEST_F(CookingTipsServiceDraftTests, ObservingDeliversEachLaterStateButNotTheFirst) {
    const auto token = observe();
    EXPECT_EQ(store->tipEditObservationPredicate(0), TipEditPredicate::localId("draft-1"));
    EXPECT_TRUE(delivered.empty());

    // The initial report only confirms that the draft exists. The caller hears nothing until a
    // later change.
    store->reportTipEdits(initial({ok(draft("at the start"))}));
    EXPECT_TRUE(delivered.empty());
    // Two drafts match, but the handler runs once, with the first of them.
    store->reportTipEdits(update({ok(draft("edited")), ok(draft("second match"))}));
    store->reportTipEdits(update({ok(draft("edited"))}));
    EXPECT_EQ(delivered, (std::vector<std::string>{"draft edited", "draft edited"})) << "equal states are delivered";
    EXPECT_TRUE(store->isTipEditObservationActive(0));

    // Deleted: the observation ends.
    store->reportTipEdits(update({}));
    EXPECT_EQ(delivered.back(), tipNotFound());
    EXPECT_FALSE(store->isTipEditObservationActive(0));
    // The report returns false because no observation is active any more, and the count of 3 stays
    // at two drafts plus the final not-found error.
    EXPECT_FALSE(store->reportTipEdits(update({ok(draft())})));
    EXPECT_EQ(delivered.size(), 3u);
}

TEST_F(CookingTipsServiceDraftTests, ObservingEndsOnceWithTheReportsFailure) {
    struct Case {
        const char* name;
        std::vector<DraftChange> reports;
        std::vector<std::string> delivered;
    };
    // An empty initial report ends the observation, but an undecodable draft in it does not, as
    // first contents are not delivered. In an update the first element decides: a broken one ends
    // with unknown even though a good draft follows it.
    const std::vector<Case> cases = {
        {"no draft at the start", {initial({})}, {tipNotFound()}},
        {"undecodable at the start", {initial({broken()})}, {}},
        {"undecodable after a change", {initial({ok(draft())}), update({broken(), ok(draft())})}, {unknown()}},
        {"error at the start", {DraftChange::error(undecodable())}, {unknown()}},
        {"error after a change",
         {initial({ok(draft())}), update({ok(draft("a"))}), DraftChange::error(undecodable())},
         {"draft a", unknown()}},
        {"store closed", {DraftChange::invalidated()}, {unknown()}},
    };
    // The loop index doubles as the store's observation index, which holds because each case makes
    // exactly one observation. An extra observe() in the loop would shift the later lookups.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        delivered.clear();
        const auto token = observe();
        for (const auto& report : cases[i].reports) store->reportTipEdits(report);
        EXPECT_EQ(delivered, cases[i].delivered) << cases[i].name;
        // In this table the cases that deliver nothing are those still observing, since the ones
        // that end do so with an error.
        const bool ended = !cases[i].delivered.empty();
        EXPECT_EQ(store->isTipEditObservationActive(i), !ended) << cases[i].name;
        EXPECT_EQ(store->tipEditObservationInvalidations(i), ended ? 1 : 0) << cases[i].name;
        // Needed for the case that stays active: left open, it would also receive the next case's
        // reports and add to its delivered list.
        token->invalidate();
    }
}

TEST_F(CookingTipsServiceDraftTests, TheCallersInvalidationEndsTheObservation) {
    const auto token = observe();
    token->invalidate();
    EXPECT_FALSE(store->reportTipEdits(initial({})));
    EXPECT_TRUE(delivered.empty());
}

// MARK: - Waiting for image uploads

TEST_F(CookingTipsServiceDraftTests, WaitingCompletesWithTheDraftAsReadAgainOnceNoImageIsPending) {
    struct Case {
        const char* name;
        std::vector<FakeTipEditDataStore::ImageEditElement> images;
        std::vector<FakeTipEditDataStore::TipEditElement> drafts;
        std::string result;
    };
    // The remote images end the wait even when marked pending or failed, because the source counts
    // and not the status. Of the three images in the last case, two are local and failed, which
    // gives a count of 2. An undecodable image is neither pending nor failed, while an undecodable
    // first draft gives not-found although a good one follows.
    const std::vector<Case> cases = {
        {"no images", {}, {ok(draft("stored"))}, "draft stored"},
        {"no images, no draft", {}, {}, tipNotFound()},
        {"draft undecodable", {}, {broken(), ok(draft())}, tipNotFound()},
        {"all remote",
         {remote(), remote(Status::pending), remote(Status::failed)},
         {ok(draft("uploaded"))},
         "draft uploaded"},
        {"only undecodable images", {brokenImage()}, {ok(draft("stored"))}, "draft stored"},
        {"undecodable images are left out", {brokenImage(), remote()}, {ok(draft("stored"))}, "draft stored"},
        {"failed ones counted",
         {local(Status::failed), remote(), local(Status::failed)},
         {ok(draft())},
         CookingTipsServiceError::imageUploadsFailed(2).debugDescription()},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        delivered.clear();
        // Set before the report, because the draft is read from the store at the moment the images
        // turn out to be finished.
        store->setTipEdits(cases[i].drafts);
        const auto token = wait();
        EXPECT_EQ(store->imageEditObservationPredicate(i), ImageEditPredicate::tipEditLocalId("draft-1"));
        EXPECT_TRUE(delivered.empty()) << cases[i].name << ": nothing before the first report";
        store->reportImageEdits(images(cases[i].images));
        EXPECT_EQ(delivered, std::vector<std::string>{cases[i].result}) << cases[i].name;
        EXPECT_FALSE(store->isImageEditObservationActive(i)) << cases[i].name;
    }
    EXPECT_EQ(store->readPredicates().back(), TipEditPredicate::localId("draft-1"));
}

TEST_F(CookingTipsServiceDraftTests, WaitingGoesOnWhileAnImageIsPendingAndCountsFailuresAtTheEnd) {
    const auto token = wait();
    // The failed image is there from the start, yet no failure is reported while the other one is
    // unfinished. Only once nothing is pending are failures counted.
    for (auto status : {Status::pending, Status::uploading, Status::uploaded}) {
        // A local image that says uploaded is not done until its source is remote.
        store->reportImageEdits(images({local(status), local(Status::failed)}, false));
    }
    EXPECT_TRUE(delivered.empty());
    // The draft is not read while waiting; an early read could hand the caller a draft that is out
    // of date by the end.
    EXPECT_TRUE(store->readPredicates().empty());

    // The first image now has a remote source, so only the failed local one remains and the result
    // is a count of 1.
    store->reportImageEdits(images({remote(), local(Status::failed)}, false));
    EXPECT_EQ(delivered, std::vector<std::string>{CookingTipsServiceError::imageUploadsFailed(1).debugDescription()});
    EXPECT_FALSE(store->reportImageEdits(images({remote()}, false)));
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(CookingTipsServiceDraftTests, WaitingGetsTheDraftAsStoredAfterTheLastChange) {
    const auto token = wait();
    store->setTipEdits({ok(draft("before"))});
    store->reportImageEdits(images({local(Status::uploading)}));
    // The stored draft changes between the two image reports. Receiving the later title shows that
    // nothing was kept from the time the wait began.
    store->setTipEdits({ok(draft("with remote ids"))});
    store->reportImageEdits(images({remote()}, false));
    EXPECT_EQ(delivered, std::vector<std::string>{"draft with remote ids"});
}

TEST_F(CookingTipsServiceDraftTests, AStoreErrorEndsTheWaitWithUnknown) {
    // A failed observation and a closed store are alike to the caller: both end in unknown.
    for (const auto& report : {ImageChange::error(undecodable()), ImageChange::invalidated()}) {
        delivered.clear();
        const auto token = wait();
        store->reportImageEdits(report);
        EXPECT_EQ(delivered, std::vector<std::string>{unknown()});
    }
}

TEST_F(CookingTipsServiceDraftTests, TheTimeOutEndsTheWaitOnce) {
    Dispatch::Testing::ManualClock clock;
    const auto token = wait(5);
    // An image that is still uploading keeps the wait from finishing on its own, leaving the
    // time-out as the only way out.
    store->reportImageEdits(images({local(Status::uploading)}));
    // Just short of the limit of 5; the further 0.1 below brings the total to 5, and the time-out
    // is due exactly then, not some time after.
    clock.advance(4.9);
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(delivered.empty());

    clock.advance(0.1);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(delivered, std::vector<std::string>{timedOut()});
    EXPECT_FALSE(store->isImageEditObservationActive(0));
    // The observation is closed once by the time-out. Neither a later image report nor more time
    // may produce a second result.
    EXPECT_EQ(store->imageEditObservationInvalidations(0), 1);

    EXPECT_FALSE(store->reportImageEdits(images({remote()}, false)));
    clock.advance(100);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(CookingTipsServiceDraftTests, AWaitThatCompletesFirstCancelsItsTimeOut) {
    Dispatch::Testing::ManualClock clock;
    store->setTipEdits({ok(draft("done"))});
    const auto token = wait(5);
    store->reportImageEdits(images({remote()}));
    // Twice the limit passes after the result, so a time-out that was still scheduled would have
    // added an entry.
    clock.advance(10);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(delivered, std::vector<std::string>{"draft done"});
}

TEST_F(CookingTipsServiceDraftTests, OnlyAFinitePositiveTimeOutIsScheduled) {
    Dispatch::Testing::ManualClock clock;
    // NaN and both infinities stand beside zero and a negative number: a check for a positive
    // value alone would let positive infinity through.
    for (double timeOut :
         {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        const auto token = wait(timeOut);
        EXPECT_EQ(clock.scheduledCount(), 0u) << timeOut;
        token->invalidate();
    }
    clock.advance(1e9);
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(delivered.empty());

    // The contrast to the loop: a small positive value does schedule one, which shows that the
    // zero counts above are meaningful.
    const auto token = wait(0.5);
    EXPECT_EQ(clock.scheduledCount(), 1u);
    token->invalidate();
    // Invalidating does not cancel the time-out, so the clock is moved on and the queue drained to
    // let it run out inside this test.
    clock.advance(0.5);
    Dispatch::MainQueue::drain();
}

// The token covers only the image observation. A caller that invalidates it early must still
// expect one timed-out result if it passed a limit.
TEST_F(CookingTipsServiceDraftTests, InvalidatingTheWaitStopsTheImagesButNotTheTimeOut) {
    Dispatch::Testing::ManualClock clock;
    const auto withTimeOut = wait(3);
    withTimeOut->invalidate();
    EXPECT_FALSE(store->reportImageEdits(images({remote()})));
    EXPECT_TRUE(delivered.empty());
    clock.advance(3);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(delivered, std::vector<std::string>{timedOut()});

    // Without a time-out nothing more comes.
    delivered.clear();
    // With no limit given, invalidating leaves nothing that could complete the wait, so the
    // handler is never called.
    const auto withoutTimeOut = wait();
    withoutTimeOut->invalidate();
    EXPECT_FALSE(store->reportImageEdits(images({remote()})));
    clock.advance(1000);
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(delivered.empty());
}

// MARK: - The main queue

TEST_F(CookingTipsServiceDraftTests, DraftOperationsStopTheProcessOffTheMainQueue) {
    // Runs the operation on another thread and joins it, so the call is certainly off the main
    // queue and has finished or stopped the process before the statement ends.
    const auto offMain = [](const std::function<void()>& operation) { std::thread(operation).join(); };
    const char* message = "dispatchPrecondition failed: not on queue";
    // EXPECT_DEATH runs its statement in a child process and matches the message against that
    // child's error output, so the stop does not end the test run itself.
    EXPECT_DEATH(offMain([&] { service->newTipEditSeed(); }), message);
    EXPECT_DEATH(offMain([&] { service->createTipEditSeed(Entityset::Tip{}); }), message);
    EXPECT_DEATH(offMain([&] { observe(); }), message);
    EXPECT_DEATH(offMain([&] { wait(); }), message);
}

} // namespace

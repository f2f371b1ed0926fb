/*
 * Runs the tips service over a database-backed draft store in a temporary folder, with only the
 * API faked, so waits and observations react to real store changes. A test writes to the store,
 * drains the main queue so that reports can arrive, then looks at what its callback collected.
 * Checking without that drain would prove nothing, because an outstanding report would simply not
 * have run yet.
 */
#include "TesselAppBase/Main/Services/CookingTipsService/CookingTipsService.hpp"

#include "Outside/Endpointry/Endpoints/Tips/Post.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Storehold/TipEditDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Entityset::ImageEdit;
using Entityset::MediaEdit;
using Entityset::TipEditSeed;
using TesselAppBase::CookingTipsServiceError;
using SeedResult = Base::Result<TipEditSeed, CookingTipsServiceError>;

// The service over the database store: reports come later, on the main queue.
class CookingTipsServiceStoreTests : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so work still queued meets a live store and
    // folder and does not spill into the next test.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // Declared first and therefore destroyed last: members go in reverse order, so the directory
    // outlasts the fixture's hold on the database inside it.
    Foundation::Testing::TemporaryDirectory folder{"CookingTipsServiceStoreTests"};
    const std::shared_ptr<Storehold::TipEditDataStore> store =
        std::make_shared<Storehold::TipEditDataStore>(Storehold::Database::make(folder.url("default.realm")));
    const std::shared_ptr<Endpointry::Testing::FakeTesselAPI> api =
        std::make_shared<Endpointry::Testing::FakeTesselAPI>();
    const std::shared_ptr<TesselAppBase::CookingTipsService> service =
        std::make_shared<TesselAppBase::CookingTipsService>(store, api,
                                                            std::make_shared<Foundation::NotificationCenter>());
};

// Two images at different stages, one uploading and one pending, must both become uploaded before
// the single result comes. The delivered draft is then sent on as a tip.
TEST_F(CookingTipsServiceStoreTests, AWaitedDraftCarriesItsUploadedImagesIntoTheTipRequest) {
    TipEditSeed draft = service->newTipEditSeed();
    draft.title = "Crisp skin";
    draft.sections = {
        {.description = "Dry it",
         .media = MediaEdit::image(
             {"image-a", ImageEdit::Source::local("/photos/a.jpg"), ImageEdit::UploaderStatus::uploading})},
        {.description = "Salt it",
         .media = MediaEdit::image(
             {"image-b", ImageEdit::Source::local("/photos/b.jpg"), ImageEdit::UploaderStatus::pending})},
    };
    // The wait below is given only the local identifier, so the draft and its images must already
    // be in the store.
    store->storeTipEdit(draft);

    std::vector<SeedResult> results;
    // The token is held to the end of the test, so the silence checked last cannot come from a
    // released token.
    const auto token = service->waitForImageEditUploadsOnTipEdit(draft.localId, 0,
                                                                 [&](SeedResult result) { results.push_back(result); });
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(results.empty());

    // Keeps the image's local identifier, which ties the update to the stored draft, but swaps the
    // local path for a remote image with a server identifier: "image-a" ends up pointing at
    // "img-1".
    const auto uploaded = [](std::string localId, std::string imageId) {
        Entityset::Image image;
        image.id = std::move(imageId);
        return ImageEdit{std::move(localId), ImageEdit::Source::remote(image), ImageEdit::UploaderStatus::uploaded};
    };
    store->updateImageEdit(uploaded("image-a", "img-1"));
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(results.empty());
    store->updateImageEdit(uploaded("image-b", "img-2"));
    Dispatch::MainQueue::drain();

    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].isSuccess()) << results[0].failureValue().debugDescription();
    // Takes the draft from the result, not the local `draft`, whose images still have local
    // sources and would give sections without an imageId.
    const TipEditSeed ready = results[0].successValue();
    service->createTip(ready, [](auto) {});
    // The request is recorded as soon as createTip sends it, so no drain is needed here, and it is
    // never answered.
    const auto sent = api->sentEndpoints<Endpointry::Endpoints::Tips::Post>();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].tipEdit.sections.size(), 2u);
    EXPECT_EQ(sent[0].tipEdit.sections[0].imageId, "img-1");
    EXPECT_EQ(sent[0].tipEdit.sections[1].imageId, "img-2");

    // Later changes reach nobody: the wait has ended.
    store->updateImageEdit(uploaded("image-a", "img-3"));
    // Gives a further report the chance to run; without this the count would stay at one even if
    // the wait were still active.
    Dispatch::MainQueue::drain();
    EXPECT_EQ(results.size(), 1u);
}

// Successes are logged by title and failures by debug text, so one list shows the kind and the
// order of everything delivered.
TEST_F(CookingTipsServiceStoreTests, ObservingADraftThatGoesAwayEndsTheObservation) {
    const TipEditSeed draft = service->newTipEditSeed();
    std::vector<std::string> delivered;
    const auto token = service->observeTipEdit(draft.localId, [&](SeedResult result) {
        delivered.push_back(result.isSuccess() ? result.successValue().title
                                               : result.failureValue().debugDescription());
    });
    EXPECT_TRUE(delivered.empty()) << "never inside the call";
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(delivered.empty()) << "the state at the start is not delivered";

    TipEditSeed renamed = draft;
    renamed.title = "Renamed";
    store->storeTipEdit(renamed);
    // Draining between the writes lets the rename be reported before the deletion follows.
    Dispatch::MainQueue::drain();
    store->deleteTipEdits(Storehold::TipEditPredicate::localId(draft.localId));
    Dispatch::MainQueue::drain();
    // A live observation would add a second "Renamed" here. The expected list stops at
    // tipNotFound, so the deletion ended the observation although its token is still held.
    store->storeTipEdit(renamed);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(delivered, (std::vector<std::string>{
                             "Renamed", CookingTipsServiceError::tipNotFound(draft.localId).debugDescription()}));
}

} // namespace

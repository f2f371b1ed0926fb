/*
 * Runs the draft store against a database file in a temporary folder that each test gets anew.
 * Drafts go in through the store's own calls and come back as one-off results or through
 * observers. Observers report only once the main queue is drained, so a drain stands between an
 * observation or a change and the check of what it reported. The last test also writes with plain
 * SQL beneath the store, to make records that the store's calls would not write.
 */
#include "Outside/Storehold/TipEditDataStore.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Entityset::ImageEdit;
using Entityset::MediaEdit;
using Entityset::TipEditSeed;
using Storehold::Database;
using Storehold::DatabaseConnection;
using Storehold::ImageEditPredicate;
using Storehold::TipEditDataStore;
using Storehold::TipEditPredicate;
using Foundation::Testing::TemporaryDirectory;
using Status = ImageEdit::UploaderStatus;

// The id also ends the URL, so images with different ids differ in both fields and a mixed-up
// column shows in a comparison.
Entityset::Image serverImage(std::string id) {
    return Entityset::Image{id, Foundation::URL::fromString("https://img.example.com/" + id), "w=640"};
}

// One section for each case the tables must hold: 0 plain, 1 marked for removal, 2 a local image,
// 3 a server image, 4 a video. The tests below rely on these indexes. The image ids are fixed, so
// storing this draft under a second local id would move both image edits to that draft.
TipEditSeed richDraft(std::string localId) {
    return TipEditSeed{
        .localId = std::move(localId),
        .remoteId = 31,
        .title = "Crisp skin",
        .sections = {
            {.remoteId = 1, .description = "Dry the skin"},
            {.remoteId = 2, .isMarkedForRemoval = true, .description = "Old step"},
            {.description = "Salt it",
             .media = MediaEdit::image({"image-a", ImageEdit::Source::local("/photos/a.jpg"), Status::uploading})},
            {.description = "Roast",
             .media = MediaEdit::image({"image-b", ImageEdit::Source::remote(serverImage("b")), Status::uploaded})},
            {.description = "Watch", .media = MediaEdit::video({"video-7"})},
        }};
}

// The image edits of the first report of an observation.
std::vector<ImageEdit> imageEdits(TipEditDataStore& store, const ImageEditPredicate& predicate) {
    // The handler writes to these locals by reference. The token is declared after them and so is
    // destroyed first.
    std::vector<ImageEdit> edits;
    bool reported = false;
    const auto token = store.observeImageEdits(predicate, [&](Storehold::ResultsCollectionChange<ImageEdit> change) {
        reported = true;
        // A failed element becomes an edit with a marker id instead of being skipped, so a test
        // can see both that it failed and where it stood in the order.
        for (const auto& element : *change.result()->successValue().snapshot()) {
            if (element.isSuccess())
                edits.push_back(element.successValue());
            else
                edits.push_back(ImageEdit{"undecodable"});
        }
    });
    EXPECT_FALSE(reported) << "never inside the registering call";
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(reported);
    return edits;
}

std::vector<std::string> localIds(const std::vector<ImageEdit>& edits) {
    std::vector<std::string> ids;
    for (const auto& edit : edits) ids.push_back(edit.localId);
    return ids;
}

class TipEditDataStoreTests : public testing::Test {
protected:
    // Runs what is still queued while the fixture, and with it the folder, still exists.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // The file name is fixed, so a second call within one test opens the same database again.
    std::shared_ptr<TipEditDataStore> makeStore() {
        return std::make_shared<TipEditDataStore>(Database::make(folder.url("default.realm")));
    }

    TemporaryDirectory folder{"StoreholdTests"};
};

// The second draft is there to show that the predicates select: without it, a query that ignored
// its predicate would pass as well.
TEST_F(TipEditDataStoreTests, StoresADraftWithItsSectionsAndImagesAndReadsItBackAfterReopening) {
    auto store = makeStore();
    store->storeTipEdit(richDraft("draft-1"));
    store->storeTipEdit(TipEditSeed{.localId = "draft-2", .title = "Other"});
    // Whole-seed equality holds because both image edits bring their own ids; an image edit with
    // an empty id would come back under a new one.
    EXPECT_EQ(store->tipEdits(TipEditPredicate::localId("draft-1")).first()->successValue(), richDraft("draft-1"));
    EXPECT_EQ(store->tipEdits(TipEditPredicate::remoteId(31)).count(), 1u);
    EXPECT_TRUE(store->tipEdits(TipEditPredicate::localId("draft-3")).isEmpty());

    // The first store is let go and queued work is run before a second store opens the file, so
    // the draft must come from what was stored.
    store.reset();
    Dispatch::MainQueue::drain();
    auto reopened = makeStore();
    EXPECT_EQ(reopened->tipEdits(TipEditPredicate::localId("draft-1")).first()->successValue(), richDraft("draft-1"));
    // Ordered by section position: image-a is stored with sequence 2 and image-b with 3.
    EXPECT_EQ(localIds(imageEdits(*reopened, ImageEditPredicate::tipEditLocalId("draft-1"))),
              (std::vector<std::string>{"image-a", "image-b"}));
    EXPECT_EQ(localIds(imageEdits(*reopened, ImageEditPredicate::localId("image-b"))),
              std::vector<std::string>{"image-b"});
    EXPECT_TRUE(imageEdits(*reopened, ImageEditPredicate::tipEditLocalId("draft-2")).empty());
}

TEST_F(TipEditDataStoreTests, StoringAgainReplacesTheSectionsAndKeepsTheUploadersProgress) {
    auto store = makeStore();
    store->storeTipEdit(richDraft("draft-1"));
    // Stands for the uploader moving on after the editor took its copy: the row now says failed,
    // while richDraft still says uploading.
    store->updateImageEdit({"image-a", ImageEdit::Source::local("/photos/a.jpg"), Status::failed});

    // The editor's copy still says uploading, drops the remote image and adds a new one.
    TipEditSeed edited = richDraft("draft-1");
    edited.title = "Crisper skin";
    // Removing index 3 (image-b) and adding one section leaves five again: the video moves from 4
    // to 3 and the new image lands at 4.
    edited.sections.erase(edited.sections.begin() + 3);
    edited.sections.push_back(
        {.description = "Serve",
         .media = MediaEdit::image({"", ImageEdit::Source::local("/photos/c.jpg"), Status::pending})});
    store->storeTipEdit(edited);

    const TipEditSeed stored = store->tipEdits(TipEditPredicate::localId("draft-1")).first()->successValue();
    EXPECT_EQ(stored.title, "Crisper skin");
    ASSERT_EQ(stored.sections.size(), 5u);
    // The editor's stale uploading must not win: storing a draft leaves the source and status of a
    // known image edit alone.
    EXPECT_EQ(stored.sections[2].media->image()->uploaderStatus, Status::failed);
    const auto& added = *stored.sections[4].media->image();
    EXPECT_FALSE(added.localId.empty()) << "the store names a new image edit";
    // image-b is no longer named by a section and was pruned. The others sort by position, 2
    // before 4.
    EXPECT_EQ(localIds(imageEdits(*store, ImageEditPredicate::all())),
              (std::vector<std::string>{"image-a", added.localId}))
        << "the dropped image edit is gone";
}

TEST_F(TipEditDataStoreTests, NewDraftsAndDraftsOfPublishedTipsAreStoredUnderNewIdentifiers) {
    auto store = makeStore();
    const TipEditSeed first = store->newTipEdit();
    const TipEditSeed second = store->newTipEdit();
    EXPECT_NE(first.localId, second.localId);
    // Nothing but the local id is set, so a new draft has no remote id, title or sections.
    EXPECT_EQ(first, (TipEditSeed{.localId = first.localId}));
    EXPECT_EQ(store->tipEdits(TipEditPredicate::localId(second.localId)).first()->successValue(), second);

    Entityset::Tip tip;
    tip.id = 31;
    tip.title = "Published";
    // One section with an image, one with a video and one with neither, to take each path of
    // createTipEdit.
    tip.sections = {{.id = 4, .description = "With a photo", .image = serverImage("p")},
                    {.id = 5,
                     .description = "With a video",
                     .video = Entityset::Video{"video-9", *Foundation::URL::fromString("https://v.example.com/9"),
                                               *Foundation::URL::fromString("https://v.example.com/9.jpg")}},
                    {.id = 6, .description = "Plain"}};
    const TipEditSeed fromTip = store->createTipEdit(tip);
    EXPECT_EQ(fromTip.remoteId, 31);
    EXPECT_EQ(fromTip.title, "Published");
    ASSERT_EQ(fromTip.sections.size(), 3u);
    // The image is already on the server, so its edit starts out as uploaded.
    const ImageEdit& image = *fromTip.sections[0].media->image();
    EXPECT_EQ(image.source, ImageEdit::Source::remote(serverImage("p")));
    EXPECT_EQ(image.uploaderStatus, Status::uploaded);
    EXPECT_EQ(fromTip.sections[1].media, MediaEdit::video({"video-9"}));
    EXPECT_EQ(fromTip.sections[2], (TipEditSeed::Section{.remoteId = 6, .description = "Plain"}));
    // The returned seed equals the stored one, ids included, because createTipEdit names the image
    // edit before it stores the draft.
    EXPECT_EQ(store->tipEdits(TipEditPredicate::remoteId(31)).first()->successValue(), fromTip);

    // The two empty drafts have no remote id, so this deletes the tip's draft alone; the checks on
    // first and second below depend on that.
    store->deleteTipEdits(TipEditPredicate::remoteId(31));
    EXPECT_TRUE(store->tipEdits(TipEditPredicate::remoteId(31)).isEmpty());
    EXPECT_TRUE(imageEdits(*store, ImageEditPredicate::tipEditLocalId(fromTip.localId)).empty());
    store->deleteTipEdits(TipEditPredicate::localId(first.localId));
    EXPECT_TRUE(store->tipEdits(TipEditPredicate::localId(first.localId)).isEmpty());
    EXPECT_EQ(store->tipEdits(TipEditPredicate::localId(second.localId)).count(), 1u);
}

TEST_F(TipEditDataStoreTests, AnUploadersChangeIsReportedToTheDraftsAndImagesObservers) {
    auto store = makeStore();
    store->storeTipEdit(richDraft("draft-1"));
    std::vector<std::string> reports;
    const auto drafts = store->observeTipEdits(
        TipEditPredicate::localId("draft-1"), [&](Storehold::ResultsCollectionChange<TipEditSeed> change) {
            // Section 2 holds image-a. A local source has no remote id and is reported as "local";
            // after the upload the same section gives "a".
            const auto seed = change.result()->successValue().first()->successValue();
            reports.push_back(std::string(change.index() == 0 ? "draft initial " : "draft update ") +
                              (seed.sections[2].media->image()->remoteID().value_or("local")));
        });
    const auto images = store->observeImageEdits(
        ImageEditPredicate::tipEditLocalId("draft-1"), [&](Storehold::ResultsCollectionChange<ImageEdit> change) {
            reports.push_back(change.index() == 0 ? "images initial" : "images update");
        });
    // Delivers both initial reports now, so that the count of 2 after the update shows that the
    // update has not been reported yet.
    Dispatch::MainQueue::drain();

    store->updateImageEdit({"image-a", ImageEdit::Source::remote(serverImage("a")), Status::uploaded});
    EXPECT_EQ(reports.size(), 2u) << "reports come on the main queue";
    Dispatch::MainQueue::drain();
    // A multiset compares the reports without fixing the order in which the two observers are
    // called.
    std::multiset<std::string> got(reports.begin(), reports.end());
    EXPECT_EQ(got,
              (std::multiset<std::string>{"draft initial local", "images initial", "draft update a", "images update"}));

    // An image edit that is not stored changes nothing.
    reports.clear();
    // The update matches no row, so neither table changes and the drafts' table is not marked.
    store->updateImageEdit({"image-z", ImageEdit::Source::local("/x"), Status::failed});
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(reports.empty());
}

TEST_F(TipEditDataStoreTests, UnreadableRecordsAreErrorElements) {
    auto store = makeStore();
    store->storeTipEdit(richDraft("draft-1"));
    // Status 9 lies above the highest one that readImageEdit accepts.
    store->database()->write([](DatabaseConnection& connection) {
        connection.prepare("UPDATE image_edits SET uploader_status = 9 WHERE local_id = 'image-a'").run();
    });
    const auto first = store->tipEdits(TipEditPredicate::localId("draft-1")).first();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->isFailure()) << "its section's image edit does not decode";
    // The bad row fails alone and keeps its place before image-b, whereas the draft that holds it
    // fails as a whole.
    EXPECT_EQ(localIds(imageEdits(*store, ImageEditPredicate::tipEditLocalId("draft-1"))),
              (std::vector<std::string>{"undecodable", "image-b"}));

    // Giving every image edit a valid status first makes image-a readable again, so the failure
    // below can come only from the missing image-b.
    store->database()->write([](DatabaseConnection& connection) {
        connection.prepare("UPDATE image_edits SET uploader_status = 1").run();
        connection.prepare("DELETE FROM image_edits WHERE local_id = 'image-b'").run();
    });
    EXPECT_TRUE(store->tipEdits(TipEditPredicate::localId("draft-1")).first()->isFailure())
        << "a section naming a missing image edit";
}

} // namespace

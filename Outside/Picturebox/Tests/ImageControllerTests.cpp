/*
 * Drives ImageController over real HTTP against a loopback server and checks where each answer
 * comes from: server, memory or disk. A test registers replies, starts fetches through the
 * fixture's fetch(), runs the main queue with settle(), and then reads the recorders. The server's
 * request counts show whether a picture was downloaded or came from a cache. Gated replies hold a
 * download open, so that joins and cancels happen at a known moment. The last test needs no server
 * and checks the error type alone.
 */
#include "Outside/Picturebox/Detail/DiskCache.hpp"
#include "Outside/Picturebox/ImageController.hpp"
#include "Outside/Picturebox/Tests/CacheFolder.hpp"
#include "Outside/Picturebox/Tests/FetchRecorder.hpp"
#include "Outside/Picturebox/Tests/TestImage.hpp"
#include "Outside/Picturebox/Tests/TestPictures.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchSemaphore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/LoopbackServer.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Picturebox;

namespace {

using Foundation::Testing::LoopbackServer;

// A picture's answer.
LoopbackServer::Reply pictureReply(std::string body) { return {200, std::move(body), "image/png"}; }

// TestImage picks its file from the larger side: square(10) asks for 16.png and square(30) for
// 32.png, while a fetch without a context asks for m.png.
FetchContext square(double side) { return FetchContext{{side, side}, ContentMode::scaleAspectFill}; }

// GoogleTest builds a new fixture for each test, so request counts and the cache folder start
// afresh. Controllers made within one test share that folder, which is how a second controller
// with empty memory can be used to look at what the first left on disk.
class ImageControllerTest : public ::testing::Test {
protected:
    LoopbackServer server;
    CacheFolder folder;
    std::shared_ptr<Foundation::URLSession> session = std::make_shared<Foundation::URLSession>();

    std::shared_ptr<ImageController> makeController(ImageController::Options options = {}) {
        // Options that bring no session get the fixture's; the timeout test brings its own and
        // keeps it.
        if (!options.session) options.session = session;
        return std::make_shared<ImageController>(folder.cacheURL(), std::move(options));
    }

    // Checks that a task handle came back, then gives it to the caller or lets it go. Tests that
    // want to cancel pass a pointer for it; for the others the fetch runs on without a handle.
    static std::shared_ptr<FetchRecorder> fetch(ImageControllerProtocol& controller, const FetchableImage& image,
                                                const std::optional<FetchContext>& context = std::nullopt,
                                                std::shared_ptr<ImageFetchTask>* task = nullptr) {
        auto recorder = std::make_shared<FetchRecorder>();
        auto handle = controller.fetch(image, context, recorder->success(), recorder->failure());
        EXPECT_NE(handle, nullptr);
        if (task) *task = std::move(handle);
        return recorder;
    }

    // Runs the main queue until every fetch has been answered, then whatever else is queued.
    static bool settle(const std::vector<std::shared_ptr<FetchRecorder>>& recorders) {
        // Handlers arrive on the main queue by default, and the test occupies the main thread, so
        // nothing is delivered until the queue is run here. The result is false when some recorder
        // is still empty at the limit.
        const bool answered = Dispatch::MainQueue::runUntil(
            [&] {
                for (const auto& recorder : recorders) {
                    if (recorder->count() == 0) return false;
                }
                return true;
            },
            10);
        // An answer that came twice could still be queued behind the first; draining delivers it,
        // so that later count checks see it.
        Dispatch::MainQueue::drain();
        return answered;
    }

    // The picture of a fetch that succeeded once, finally, on the main thread; null otherwise.
    static UIKit::UIImageRef picture(const FetchRecorder& recorder) {
        const auto calls = recorder.calls();
        EXPECT_EQ(calls.size(), 1u);
        // The expectation above does not stop the function, so this return keeps calls[0] from
        // being read in an empty list.
        if (calls.size() != 1) return nullptr;
        EXPECT_TRUE(calls[0].onMainThread);
        // GoogleTest evaluates the streamed message only when the expectation fails, which means
        // an error is present, so the dereference does not meet an empty optional.
        EXPECT_FALSE(calls[0].error) << calls[0].error->debugDescription();
        EXPECT_TRUE(calls[0].isFinal);
        return calls[0].image;
    }

    // Null gives 0, which matches no served picture, so a failed fetch shows up as a wrong size
    // instead of a crash.
    static std::size_t side(const UIKit::UIImageRef& image) { return image ? image->cgImage()->width() : 0; }
};

// Follows one picture through the three sources. The request count is 1 after the first fetch and
// still 1 at the end, so the second and third answers cannot have come from the server.
TEST_F(ImageControllerTest, AnswersFromTheServerThenFromMemoryThenFromDiskInANewController) {
    server.serve("/a/32.png", pictureReply(pngBody(32, 0xff112233)));
    const TestImage image("recipe-a", server.url("/a"));
    auto controller = makeController();

    auto fromServer = fetch(*controller, image, square(30));
    ASSERT_TRUE(settle({fromServer}));
    const UIKit::UIImageRef downloaded = picture(*fromServer);
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(side(downloaded), 32u);
    EXPECT_EQ(server.requests("/a/32.png"), 1u);
    // On disk before the answer, under the hashed name only.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.cache() / detail::DiskCache::fileName("recipe-a")));
    EXPECT_EQ(folder.fileCount(folder.cache()), 1u);

    auto fromMemory = fetch(*controller, image, square(30));
    EXPECT_EQ(fromMemory->count(), 0u);  // answered on the main queue, never inside fetch()
    ASSERT_TRUE(settle({fromMemory}));
    EXPECT_EQ(picture(*fromMemory), downloaded);
    EXPECT_EQ(controller->cachedImage(image, square(30)), downloaded);

    auto fresh = makeController();
    // cachedImage() looks in memory only: the file is already on disk, yet a new controller gives
    // null until a fetch has read it.
    EXPECT_EQ(fresh->cachedImage(image, square(30)), nullptr);
    auto fromDisk = fetch(*fresh, image, square(30));
    ASSERT_TRUE(settle({fromDisk}));
    const UIKit::UIImageRef read = picture(*fromDisk);
    ASSERT_NE(read, nullptr);
    // The disk answer is decoded anew, so it is not the image downloaded before; the pixel check
    // then shows that the colour 0xff112233 survived as red 0x11, green 0x22, blue 0x33 and alpha
    // 0xff.
    EXPECT_NE(read, downloaded);
    EXPECT_EQ(read->cgImage()->pixel(5, 5), (UIKit::CGImage::Pixel{0x11, 0x22, 0x33, 0xff}));
    EXPECT_EQ(fresh->cachedImage(image, square(30)), read);
    EXPECT_EQ(server.receivedCount(), 1u);
}

// The body is JPEG under a path ending in .png, so the extension cannot decide how it is decoded.
TEST_F(ImageControllerTest, DecodesJpegAndRunsHandlersOnTheGivenQueue) {
    server.serve("/j/m.png", LoopbackServer::Reply{200, jpegBody(20), "image/jpeg", false});
    const Dispatch::DispatchQueue queue("Picturebox.tests.callbacks");
    // The null session is replaced by the fixture's in makeController(); the second option is the
    // queue on which handlers run.
    auto controller = makeController({nullptr, queue});
    // settle() runs the main queue, which these handlers do not use, so a semaphore waits for
    // them. Both handlers signal: a failure then ends the wait at once and leaves onQueue false
    // and width 0 for the checks below.
    Dispatch::DispatchSemaphore answered(0);
    std::atomic<bool> onQueue{false};
    std::atomic<std::size_t> width{0};
    controller->fetch(
        TestImage("jpeg", server.url("/j")), std::nullopt,
        [&](UIKit::UIImageRef image, bool) {
            onQueue = queue.isCurrent();
            width = image->cgImage()->width();
            answered.signal();
        },
        [&](ImageControllerError) { answered.signal(); });
    ASSERT_EQ(answered.wait(Dispatch::DispatchTime::now() + 10.0), Dispatch::DispatchTimeoutResult::success);
    EXPECT_TRUE(onQueue);
    EXPECT_EQ(width, 20u);
}

// One row of the failure table. caseIndex uses the numbering that the last test fixes, from 0 for
// an unsupported URL to 4 for cancelled. statusCode is compared only for a BadStatus error, so
// other rows put 0 there.
struct FailureCase {
    const char* name;
    std::function<std::string(LoopbackServer&)> base;  // sets up the server, gives the image's base
    std::size_t caseIndex;
    std::int64_t statusCode;
};

// Runs the rows one after another on a single controller. Each row has its own identifier, built
// from its name, so no row can be answered by what an earlier one left behind.
TEST_F(ImageControllerTest, FailuresEndTheFetchOnceWithTheirCase) {
    const std::string png = pngBody(24);
    const std::vector<FailureCase> cases{
        {"not found", [](LoopbackServer& s) { return s.url("/none"); }, 2, 404},
        {"server error",
         [](LoopbackServer& s) {
             s.serve("/broken/m.png", LoopbackServer::Reply{500, "oops", "text/plain", false});
             return s.url("/broken");
         },
         2, 500},
        {"not a picture",
         [](LoopbackServer& s) {
             s.serve("/text/m.png", LoopbackServer::Reply{200, "hello", "text/plain", false});
             return s.url("/text");
         },
         3, 0},
        {"truncated picture",
         [&](LoopbackServer& s) {
             // Half of a valid PNG still starts like a picture, so this row reaches the decoder
             // with data that breaks off, unlike the plain text row.
             s.serve("/cut/m.png", pictureReply(png.substr(0, png.size() / 2)));
             return s.url("/cut");
         },
         3, 0},
        {"empty body",
         [](LoopbackServer& s) {
             s.serve("/empty/m.png", pictureReply(""));
             return s.url("/empty");
         },
         3, 0},
        {"ftp URL", [](LoopbackServer&) { return std::string("ftp://127.0.0.1/x"); }, 0, 0},
        {"file URL", [](LoopbackServer&) { return std::string("file:///tmp/x"); }, 0, 0},
        {"closed port",
         [](LoopbackServer&) {
             // This server lives only until the lambda returns, so the URL names a port where
             // nothing listens any more and connecting must fail with cannotConnectToHost.
             LoopbackServer gone;
             return gone.url("/gone");
         },
         1, 0},
    };
    auto controller = makeController();
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        const std::size_t before = server.receivedCount();
        const TestImage image(std::string("failing-") + failure.name, failure.base(server));
        auto recorder = fetch(*controller, image);
        // Even a failure known without any network traffic, such as an ftp URL, must not call the
        // handler inside fetch().
        EXPECT_EQ(recorder->count(), 0u);
        ASSERT_TRUE(settle({recorder}));
        const auto calls = recorder->calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0].onMainThread);
        ASSERT_TRUE(calls[0].error);
        const ImageControllerError& error = *calls[0].error;
        EXPECT_EQ(error.caseIndex(), failure.caseIndex) << error.debugDescription();
        if (const auto* status = error.as<ImageControllerError::BadStatus>()) {
            EXPECT_EQ(status->statusCode, failure.statusCode);
        }
        if (const auto* transport = error.as<ImageControllerError::TransportFailed>()) {
            const auto* urlError = dynamic_cast<const Foundation::URLError*>(transport->error.get());
            ASSERT_NE(urlError, nullptr);
            EXPECT_EQ(urlError->code(), Foundation::URLError::Code::cannotConnectToHost);
        }
        // An unsupported URL has to be refused before a request is sent, so the server's total
        // stays where it was.
        if (failure.caseIndex == 0) {
            EXPECT_EQ(server.receivedCount(), before);
        }
        EXPECT_EQ(controller->cachedImage(image, std::nullopt), nullptr);
    }
    // Covers all rows together: neither an error reply nor a 200 with an undecodable body may
    // leave a file.
    EXPECT_EQ(folder.fileCount(folder.cache()), 0u);
}

// No route exists at first, so the first fetch fails. Once the route is there the same image must
// be requested again; the count of 2 includes the request that found nothing.
TEST_F(ImageControllerTest, AFailureIsNotCached) {
    const TestImage image("later", server.url("/later"));
    auto controller = makeController();
    auto missing = fetch(*controller, image);
    ASSERT_TRUE(settle({missing}));
    ASSERT_TRUE(missing->only().error);

    server.serve("/later/m.png", pictureReply(pngBody(16)));
    auto found = fetch(*controller, image);
    ASSERT_TRUE(settle({found}));
    EXPECT_EQ(side(picture(*found)), 16u);
    EXPECT_EQ(server.requests("/later/m.png"), 2u);
}

TEST_F(ImageControllerTest, ASilentServerTimesOut) {
    // The last field gates the reply, and this test does not release it, so the session's short
    // request timeout has to end the fetch before settle() gives up.
    server.serve("/slow/m.png", LoopbackServer::Reply{200, pngBody(16), "image/png", true});
    Foundation::URLSessionConfiguration configuration;
    configuration.timeoutIntervalForRequest = 0.3;
    auto controller = makeController({std::make_shared<Foundation::URLSession>(configuration), std::nullopt});
    auto recorder = fetch(*controller, TestImage("slow", server.url("/slow")));
    ASSERT_TRUE(settle({recorder}));
    const auto call = recorder->only();
    ASSERT_TRUE(call.error);
    const auto* transport = call.error->as<ImageControllerError::TransportFailed>();
    ASSERT_NE(transport, nullptr);
    // Casting to a reference throws std::bad_cast if the error is of another type, so the test
    // fails instead of reading a wrong object.
    EXPECT_EQ(dynamic_cast<const Foundation::URLError&>(*transport->error).code(),
              Foundation::URLError::Code::timedOut);
}

// Fetches from eight threads while the server holds the answer back: all join one download.
TEST_F(ImageControllerTest, ConcurrentFetchesOfOneImageMakeOneDownload) {
    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "with identifier" : "without identifier");
        // Each round has its own server: the request count starts at zero, and the gate opened in
        // the first round does not let the second round's answer through early.
        LoopbackServer gated;
        gated.serve("/c/m.png", LoopbackServer::Reply{200, pngBody(24), "image/png", true});
        auto controller = makeController();
        const TestImage image(cached ? std::optional<std::string>("shared") : std::nullopt, gated.url("/c"));

        // The list has its full size before the threads start, so each thread writes its own
        // element and the vector does not move under them.
        std::vector<std::shared_ptr<FetchRecorder>> recorders(8);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < recorders.size(); ++i) {
            threads.emplace_back([&, i] { recorders[i] = fetch(*controller, image); });
        }
        // All eight fetches must have begun before the answer is let go. One that came later would
        // be answered from memory, or would start a second download when there is no identifier,
        // and the count of 1 would not hold.
        for (auto& thread : threads) thread.join();
        ASSERT_TRUE(gated.waitForGated(1));
        gated.release();
        ASSERT_TRUE(settle(recorders));

        const UIKit::UIImageRef first = picture(*recorders[0]);
        ASSERT_NE(first, nullptr);
        for (const auto& recorder : recorders) EXPECT_EQ(picture(*recorder), first);
        EXPECT_EQ(gated.requests("/c/m.png"), 1u);

        // Later fetches: from memory with an identifier, a new download without one.
        auto later = fetch(*controller, image);
        ASSERT_TRUE(settle({later}));
        EXPECT_EQ(picture(*later) == first, cached);
        EXPECT_EQ(gated.requests("/c/m.png"), cached ? 1u : 2u);
    }
}

// Fetches and cancels racing with downloads, memory and disk answers: each fetch ends once.
TEST_F(ImageControllerTest, EveryFetchEndsExactlyOnceUnderRacingCancels) {
    for (const char* name : {"u", "v", "w"}) {
        server.serve(std::string("/") + name + "/m.png", pictureReply(pngBody(16)));
    }
    auto controller = makeController();
    const std::vector<TestImage> images{TestImage("u", server.url("/u")), TestImage("v", server.url("/v")),
                                        TestImage(std::nullopt, server.url("/w"))};
    std::vector<std::vector<std::shared_ptr<FetchRecorder>>> recorded(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < recorded.size(); ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < 12; ++i) {
                std::shared_ptr<ImageFetchTask> task;
                recorded[t].push_back(fetch(*controller, images[(t + i) % images.size()], std::nullopt, &task));
                if (i % 3 == 0) task->cancel();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::vector<std::shared_ptr<FetchRecorder>> all;
    for (const auto& list : recorded) all.insert(all.end(), list.begin(), list.end());
    ASSERT_TRUE(settle(all));
    for (const auto& recorder : all) {
        ASSERT_EQ(recorder->count(), 1u);
        const auto call = recorder->only();
        // A cancel can lose the race against the answer, so a cancelled fetch may still hold a
        // picture; any error other than Cancelled is wrong here.
        EXPECT_TRUE(call.image || (call.error && call.error->is<ImageControllerError::Cancelled>()));
    }
}

// Both fetches wait on one gated download. The cancelled one must end at once, while the gate is
// still shut, and the other must still get its picture from that same request.
TEST_F(ImageControllerTest, CancelEndsOnlyThatFetch) {
    server.serve("/k/m.png", LoopbackServer::Reply{200, pngBody(24), "image/png", true});
    auto controller = makeController();
    const TestImage image("kept", server.url("/k"));
    std::shared_ptr<ImageFetchTask> cancelled;
    auto dropped = fetch(*controller, image, std::nullopt, &cancelled);
    auto kept = fetch(*controller, image);
    ASSERT_TRUE(server.waitForGated(1));

    cancelled->cancel();
    // The second cancel must add no answer; the count of 1 is checked at the end, after the main
    // queue has run again.
    cancelled->cancel();
    ASSERT_TRUE(settle({dropped}));
    ASSERT_TRUE(dropped->only().error);
    EXPECT_TRUE(dropped->only().error->is<ImageControllerError::Cancelled>());
    EXPECT_TRUE(dropped->only().onMainThread);

    server.release();
    ASSERT_TRUE(settle({kept}));
    EXPECT_NE(picture(*kept), nullptr);
    EXPECT_EQ(dropped->count(), 1u);
    EXPECT_EQ(server.requests("/k/m.png"), 1u);
}

// With a single fetch waiting, cancelling it leaves nobody to receive the download. The gate is
// opened afterwards, so a reply that still came through would show as a second call or as a
// picture kept in the cache.
TEST_F(ImageControllerTest, CancellingTheLastFetchStopsItsDownload) {
    server.serve("/z/m.png", LoopbackServer::Reply{200, pngBody(24), "image/png", true});
    auto controller = makeController();
    const TestImage image("stopped", server.url("/z"));
    std::shared_ptr<ImageFetchTask> task;
    auto stopped = fetch(*controller, image, std::nullopt, &task);
    ASSERT_TRUE(server.waitForGated(1));
    task->cancel();
    ASSERT_TRUE(settle({stopped}));
    EXPECT_TRUE(stopped->only().error->is<ImageControllerError::Cancelled>());
    server.release();

    // Nothing of the stopped download was kept: the next fetch downloads anew.
    auto again = fetch(*controller, image);
    ASSERT_TRUE(settle({again}));
    EXPECT_NE(picture(*again), nullptr);
    EXPECT_EQ(server.requests("/z/m.png"), 2u);
    EXPECT_EQ(stopped->count(), 1u);
}

TEST_F(ImageControllerTest, DroppingTheTaskDoesNotCancelAndCancelAfterTheEndDoesNothing) {
    server.serve("/d/m.png", pictureReply(pngBody(16)));
    auto controller = makeController();
    const TestImage image("dropped", server.url("/d"));
    auto recorder = std::make_shared<FetchRecorder>();
    // Calls the controller directly and discards the returned task in the same statement, so no
    // handle is left while the download runs.
    controller->fetch(image, std::nullopt, recorder->success(), recorder->failure());
    ASSERT_TRUE(settle({recorder}));
    EXPECT_NE(picture(*recorder), nullptr);

    std::shared_ptr<ImageFetchTask> task;
    auto finished = fetch(*controller, image, std::nullopt, &task);
    ASSERT_TRUE(settle({finished}));
    task->cancel();
    // Gives a wrongly queued Cancelled answer the chance to arrive before the count is read.
    Dispatch::MainQueue::drain();
    EXPECT_EQ(finished->count(), 1u);
    EXPECT_FALSE(finished->only().error);
}

// The 16 wide picture must not serve a request for side 30, but the 32 wide one serves side 10 and
// a request without a size. m.png has no route, so an unsized fetch that went to the server would
// fail.
TEST_F(ImageControllerTest, ASmallerRenditionDoesNotAnswerALargerRequest) {
    server.serve("/s/16.png", pictureReply(pngBody(16)));
    server.serve("/s/32.png", pictureReply(pngBody(32)));
    auto controller = makeController();
    const TestImage image("sized", server.url("/s"));

    auto small = fetch(*controller, image, square(10));
    ASSERT_TRUE(settle({small}));
    EXPECT_EQ(side(picture(*small)), 16u);
    EXPECT_EQ(controller->cachedImage(image, square(30)), nullptr);

    auto large = fetch(*controller, image, square(30));
    ASSERT_TRUE(settle({large}));
    const UIKit::UIImageRef big = picture(*large);
    EXPECT_EQ(side(big), 32u);

    // The larger picture answers smaller requests and requests without a size.
    auto smallAgain = fetch(*controller, image, square(10));
    auto unsized = fetch(*controller, image);
    ASSERT_TRUE(settle({smallAgain, unsized}));
    EXPECT_EQ(picture(*smallAgain), big);
    EXPECT_EQ(picture(*unsized), big);

    // The temporary controller is let go when this statement ends, so the fetch must finish
    // without the caller holding one. Side 12 would ask for 16.png; getting 32 shows that the
    // stored larger picture answered.
    auto fromDisk = fetch(*makeController(), image, square(12));
    ASSERT_TRUE(settle({fromDisk}));
    EXPECT_EQ(side(picture(*fromDisk)), 32u);
    EXPECT_EQ(server.requests("/s/16.png"), 1u);
    EXPECT_EQ(server.requests("/s/32.png"), 1u);
    EXPECT_EQ(server.requests("/s/m.png"), 0u);
}

TEST_F(ImageControllerTest, MemoryKeepsTheRecentlyUsedWithinItsCapacityAndDiskTheRest) {
    server.serve("/p/m.png", pictureReply(pngBody(32)));
    server.serve("/q/m.png", pictureReply(pngBody(32)));
    ImageController::Options options;
    // At four bytes a pixel one picture takes 32 * 32 * 4 = 4096 and two take 8192, so storing the
    // second must push out the first.
    options.memoryCapacity = 5000;  // one 32 x 32 picture
    auto controller = makeController(options);
    const TestImage p("p", server.url("/p"));
    const TestImage q("q", server.url("/q"));

    auto first = fetch(*controller, p);
    ASSERT_TRUE(settle({first}));
    auto second = fetch(*controller, q);
    ASSERT_TRUE(settle({second}));
    EXPECT_EQ(controller->cachedImage(p, std::nullopt), nullptr);
    EXPECT_EQ(controller->cachedImage(q, std::nullopt), picture(*second));

    // The first picture has left memory but not the disk: it comes back as a new image with no
    // further request, and in turn pushes out the second.
    auto back = fetch(*controller, p);
    ASSERT_TRUE(settle({back}));
    EXPECT_NE(picture(*back), nullptr);
    EXPECT_NE(picture(*back), picture(*first));
    EXPECT_EQ(controller->cachedImage(q, std::nullopt), nullptr);
    EXPECT_EQ(server.requests("/p/m.png"), 1u);
}

// One controller is used throughout, so a repeated request proves that removal cleared both memory
// and disk; a file left behind would have answered instead.
TEST_F(ImageControllerTest, RemovedPicturesAreDownloadedAgain) {
    server.serve("/r/m.png", pictureReply(pngBody(16)));
    auto controller = makeController();
    const TestImage image("removed", server.url("/r"));
    auto download = [&] {
        auto recorder = fetch(*controller, image);
        EXPECT_TRUE(settle({recorder}));
        return picture(*recorder);
    };

    download();
    controller->removeCachedImage(image);
    EXPECT_EQ(controller->cachedImage(image, std::nullopt), nullptr);
    download();
    EXPECT_EQ(server.requests("/r/m.png"), 2u);

    controller->removeAllCachedImages();
    // An image without an identifier has no entry to remove, so this call must pass without
    // effect.
    controller->removeCachedImage(TestImage(std::nullopt, server.url("/r")));
    EXPECT_EQ(controller->cachedImage(image, std::nullopt), nullptr);
    download();
    EXPECT_EQ(server.requests("/r/m.png"), 3u);
    // Three downloads of one identifier leave a single file.
    EXPECT_EQ(folder.fileCount(folder.cache()), 1u);
}

TEST_F(ImageControllerTest, ADamagedDiskFileIsReplacedByADownload) {
    server.serve("/x/m.png", pictureReply(pngBody(16)));
    const TestImage image("damaged", server.url("/x"));
    const auto file = folder.cache() / detail::DiskCache::fileName("damaged");
    auto download = [&] {
        // A new controller each time has nothing in memory, so the file on disk is what the fetch
        // meets first.
        auto recorder = fetch(*makeController(), image);
        EXPECT_TRUE(settle({recorder}));
        EXPECT_EQ(side(picture(*recorder)), 16u);
    };

    download();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not what was written";
    download();
    EXPECT_EQ(server.requests("/x/m.png"), 2u);

    // A well-formed file whose picture bytes do not decode.
    {
        // DiskCache writes this entry itself, so the file's format is right and the fault lies
        // only in the picture bytes. The controller must notice it when decoding and download
        // again, which raises the count to 3.
        detail::DiskCache disk(folder.cache(), 1 << 20);
        ASSERT_TRUE(disk.write("damaged", {Foundation::Data::fromString("garbage"), server.url("/x/m.png"), 16, 16}));
    }
    download();
    EXPECT_EQ(server.requests("/x/m.png"), 3u);
    // The count stays at 3 because the download before it replaced the bad file with a readable
    // one.
    download();
    EXPECT_EQ(server.requests("/x/m.png"), 3u);
}

// Pins the number and log text of each case, since the failure table above relies on the numbers.
// The expected text for an unsupported URL holds the case name alone, so the URL's path stays out
// of logs.
TEST(ImageControllerError, CasesKeepTheirPositionsAndLogSafely) {
    const auto url = *Foundation::URL::fromString("ftp://host/secret-token");
    const struct {
        ImageControllerError error;
        std::size_t index;
        std::string description;
    } rows[] = {
        {ImageControllerError::unsupportedURL(url), 0, "ImageControllerError.unsupportedURL"},
        {ImageControllerError::transportFailed(
             Base::makeAnyError(Foundation::URLError(Foundation::URLError::Code::timedOut))),
         1, "ImageControllerError.transportFailed(URLError(-1001 timedOut): The request timed out.)"},
        {ImageControllerError::badStatus(404), 2, "ImageControllerError.badStatus(404)"},
        {ImageControllerError::undecodable(), 3, "ImageControllerError.undecodable"},
        {ImageControllerError::cancelled(), 4, "ImageControllerError.cancelled"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.error.caseIndex(), row.index);
        EXPECT_EQ(row.error.debugDescription(), row.description);
        // Equality must also hold for transportFailed, whose payload is a type-erased error.
        EXPECT_EQ(row.error, row.error);
    }
    // The payload counts in a comparison, not just the case.
    EXPECT_NE(ImageControllerError::badStatus(404), ImageControllerError::badStatus(500));
    EXPECT_EQ(ImageControllerError::unsupportedURL(url).as<ImageControllerError::UnsupportedURL>()->url, url);
}

} // namespace

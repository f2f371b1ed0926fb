/*
 * Drives the fake the way a test of other code would, and reads the handlers' calls from a
 * FetchRecorder. One test answers fetches later by index, with a preview, a final picture, a
 * cancel and two wrong answers; the other answers inside fetch() through a responder and then uses
 * the cached pictures.
 */
#include "Outside/Picturebox/Testing/FakeImageController.hpp"
#include "Outside/Picturebox/Tests/FetchRecorder.hpp"
#include "Outside/Picturebox/Tests/TestImage.hpp"
#include "Outside/Picturebox/Tests/TestPictures.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"

#include <gtest/gtest.h>

using namespace Picturebox;
using Picturebox::Testing::FakeImageController;

namespace {

TEST(FakeImageController, RecordsEachFetchAndEndsItWhenTheTestSays) {
    FakeImageController controller;
    const TestImage image("fake", "https://cdn.example/f");
    const FetchContext context{{300, 100}, ContentMode::scaleAspectFill};
    auto first = std::make_shared<FetchRecorder>();
    auto second = std::make_shared<FetchRecorder>();
    // The returned task is dropped at once, yet fetch 0 can still be answered below.
    controller.fetch(image, context, first->success(), first->failure());
    auto task = controller.fetch(image, std::nullopt, second->success(), second->failure());

    ASSERT_EQ(controller.count(), 2u);
    const auto fetched = controller.fetch(0);
    EXPECT_EQ(fetched.imageIdentifier, "fake");
    // The same image gives 64.png with the context and m.png without one, which shows that the
    // fake passes the context on when it asks for the URL.
    EXPECT_EQ(fetched.imageURL.absoluteString(), "https://cdn.example/f/64.png");
    EXPECT_EQ(fetched.context, context);
    EXPECT_EQ(controller.fetch(1).imageURL.absoluteString(), "https://cdn.example/f/m.png");

    const auto preview = solidImage(2, 2, 0xff000000);
    const auto full = solidImage(4, 4, 0xff000000);
    // With the final flag off the fetch stays open, so index 0 may be answered a second time.
    controller.succeed(0, preview, false);
    EXPECT_FALSE(controller.fetch(0).hasEnded);
    controller.succeed(0, full);
    ASSERT_EQ(first->count(), 2u);
    EXPECT_FALSE(first->calls()[0].isFinal);
    EXPECT_EQ(first->calls()[1].image, full);
    EXPECT_TRUE(first->calls()[1].isFinal);

    task->cancel();
    // The second cancel must be silent: the recorder still holds one call afterwards.
    task->cancel();
    EXPECT_TRUE(controller.fetch(1).wasCancelled);
    ASSERT_EQ(second->count(), 1u);
    EXPECT_TRUE(second->only().error->is<ImageControllerError::Cancelled>());

    // Collects precondition messages in call order and lets the test go on. Fetch 1 was ended by
    // the cancel, and index 7 is past the two recorded fetches.
    Base::Testing::AssertionRecorder assertions;
    controller.fail(1, ImageControllerError::undecodable());
    controller.succeed(7, full);
    EXPECT_EQ(assertions.messages(), (std::vector<std::string>{"FakeImageController: the fetch has already ended",
                                                               "FakeImageController: no fetch with that index"}));
    // The refused answer reached no handler.
    EXPECT_EQ(second->count(), 1u);
}

TEST(FakeImageController, AResponderAnswersAtOnceAndCachedPicturesAreTheTests) {
    FakeImageController controller;
    controller.setResponder([](FakeImageController& fake, std::size_t index) {
        fake.fail(index, ImageControllerError::badStatus(404));
    });
    auto recorder = std::make_shared<FetchRecorder>();
    controller.fetch(TestImage(std::nullopt, "https://cdn.example/n"), std::nullopt, recorder->success(),
                     recorder->failure());
    // Checked without any waiting, because the responder ran the failure handler before fetch()
    // returned.
    ASSERT_EQ(recorder->count(), 1u);
    EXPECT_EQ(*recorder->only().error, ImageControllerError::badStatus(404));

    const TestImage image("cached", "https://cdn.example/c");
    const auto picture = solidImage(2, 2, 0xff000000);
    EXPECT_EQ(controller.cachedImage(image, std::nullopt), nullptr);
    controller.setCachedImage("cached", picture);
    EXPECT_EQ(controller.cachedImage(image, std::nullopt), picture);
    controller.removeCachedImage(image);
    controller.removeAllCachedImages();
    EXPECT_EQ(controller.cachedImage(image, std::nullopt), nullptr);
    // removeAllCachedImages() raises only its own counter, so the list holds just the identifier
    // removed by name.
    EXPECT_EQ(controller.removedIdentifiers(), std::vector<std::string>{"cached"});
    EXPECT_EQ(controller.removeAllCount(), 1u);
}

} // namespace

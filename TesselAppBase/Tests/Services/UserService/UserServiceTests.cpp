/*
 * Exercises the user service over a fake API, a fake private-user store, a fake image controller
 * and an admin store that holds analytics overrides. A refresh writes the server's user to the
 * private-user store as received; the overrides are merged in when a user is read, observed or
 * handed to a refresh completion. Network answers are followed by a drain of the main queue, while
 * the observation and image tests see their callbacks as soon as the fakes report. A profile image
 * starts from the current user, whose image data decides whether a fetch is made and for which
 * address.
 */
#include "TesselAppBase/Main/Services/UserService/UserService.hpp"

#include "Outside/Endpointry/Endpoints/Me/User/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/ValidateUser/POST.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Picturebox/Testing/FakeImageController.hpp"
#include "Outside/Storehold/Testing/FakePrivateUserDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "TesselAppBase/Main/Session/AdminToolsDataStore.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TesselAppBase {
namespace {

using Endpointry::NetworkError;
using Entityset::PrivateUser;
using Storehold::Testing::FakePrivateUserDataStore;
using Change = FakePrivateUserDataStore::Change;
using Element = FakePrivateUserDataStore::Element;
using ImageResult = Base::Result<UIKit::UIImageRef, UserServiceError>;

// The name follows from the id, and equal arguments give equal users. With the flags false by
// default, cook(1, true) is what cook(1) becomes under an override that sets isPsReadyUser.
PrivateUser cook(std::int64_t id, bool isPsReadyUser = false, bool is2d7sUser = false) {
    PrivateUser user;
    user.id = id;
    user.name = "Cook " + std::to_string(id);
    user.isRegistered = true;
    user.isPsReadyUser = isPsReadyUser;
    user.is2d7sUser = is2d7sUser;
    return user;
}

// An element with an error in place of a user. Each element carries its own result, so one list
// can mix failures and users.
Element failedElement() { return Element::failure(Base::makeAnyError(NetworkError::noData())); }

Storehold::ResultsCollection<PrivateUser> collection(std::vector<Element> elements) {
    return Storehold::ResultsCollection<PrivateUser>(std::move(elements));
}

// `service` comes last because its constructor takes the members above it. `scopedDefaults` comes
// first, so it is set up before the admin store opens its suite and is destroyed after that store
// is released by the fixture.
class UserServiceTest : public testing::Test {
protected:
    // Draining here lets a test check the completion as soon as this returns.
    void answer(PrivateUser user) {
        api->last()->succeed(std::move(user));
        Dispatch::MainQueue::drain();
    }

    Foundation::Testing::ScopedUserDefaults scopedDefaults;
    std::shared_ptr<AdminToolsDataStore> adminTools =
        std::make_shared<AdminToolsDataStore>(Foundation::UserDefaults::fromSuiteName("user-service-tests"));
    std::shared_ptr<FakePrivateUserDataStore> store = std::make_shared<FakePrivateUserDataStore>();
    std::shared_ptr<Endpointry::Testing::FakeTesselAPI> api = std::make_shared<Endpointry::Testing::FakeTesselAPI>();
    std::shared_ptr<Picturebox::Testing::FakeImageController> images =
        std::make_shared<Picturebox::Testing::FakeImageController>();
    std::shared_ptr<UserService> service = std::make_shared<UserService>(api, store, adminTools, images);
};

TEST_F(UserServiceTest, TheCurrentUserIsTheFirstStoredOneWithTheOverrides) {
    EXPECT_EQ(service->getCurrentUser(), std::nullopt);

    // Only the first element counts: when it is a failure there is no current user, even though
    // cook(2) follows it.
    store->setElements({failedElement(), Element::success(cook(2))});
    EXPECT_EQ(service->getCurrentUser(), std::nullopt);

    store->setElements({Element::success(cook(1)), Element::success(cook(2))});
    EXPECT_EQ(service->getCurrentUser(), cook(1));
    adminTools->setAnalyticsOverrides(AdminAnalyticsOverrides{.isPsReadyUser = true, .is2d7sUser = std::nullopt});
    EXPECT_EQ(service->getCurrentUser(), cook(1, true));
    // The override went into the returned copy; the stored user still has the server's flags.
    EXPECT_EQ(store->elements()[0].successValue(), cook(1));
    EXPECT_EQ(service->tesselAPI(), api);
}

TEST_F(UserServiceTest, ARefreshStoresTheServerUserAndCompletesWithTheMergedOne) {
    // Both overrides oppose the server's flags: the answer has (false, true) and the merged user
    // (true, false), so the stored and the completed user cannot be mistaken for each other.
    adminTools->setAnalyticsOverrides(AdminAnalyticsOverrides{.isPsReadyUser = true, .is2d7sUser = false});
    std::optional<Base::Result<PrivateUser, NetworkError>> completed;
    std::vector<PrivateUser> storedAtCompletion;
    service->refreshCurrentUser([&](auto result) {
        // Copied inside the completion, so the check below proves that the user was stored before
        // the completion ran, and not merely by the end of the test.
        storedAtCompletion = store->storeCalls();
        completed = std::move(result);
    });
    ASSERT_EQ(api->sentEndpoints<Endpointry::Endpoints::Me::User::GET>().size(), 1u);

    answer(cook(5, false, true));

    ASSERT_TRUE(completed && completed->isSuccess());
    EXPECT_EQ(completed->successValue(), cook(5, true, false));
    EXPECT_EQ(storedAtCompletion, std::vector<PrivateUser>{cook(5, false, true)});
    EXPECT_EQ(service->getCurrentUser(), cook(5, true, false));
}

TEST_F(UserServiceTest, ARefreshFailureKeepsTheStoredUserAndAStoreFailureStillSucceeds) {
    store->setElements({Element::success(cook(1))});
    std::optional<Base::Result<PrivateUser, NetworkError>> completed;
    service->refreshCurrentUser([&](auto result) { completed = std::move(result); });
    api->last()->fail(NetworkError::httpError(503, {}, {}));
    Dispatch::MainQueue::drain();
    ASSERT_TRUE(completed && completed->isFailure());
    EXPECT_EQ(completed->failureValue().caseName(), "httpError");
    // Checked apart from the current user, which would look the same if the refresh had written
    // cook(1) again.
    EXPECT_TRUE(store->storeCalls().empty());
    EXPECT_EQ(service->getCurrentUser(), cook(1));

    // The response handler keeps the service, so a refresh completes after its release too.
    store->setStoreFailure(std::make_exception_ptr(std::runtime_error("disk full")));
    // Cleared so that the failure from the first refresh cannot be taken for the new result.
    completed.reset();
    service->refreshCurrentUser([&](auto result) { completed = std::move(result); });
    service.reset();
    answer(cook(2));
    // The failed write does not reach the completion, which gets the server's user as a success.
    ASSERT_TRUE(completed && completed->isSuccess());
    EXPECT_EQ(completed->successValue(), cook(2));
}

TEST_F(UserServiceTest, AnObservationHearsOnlyChangesOfTheMergedUser) {
    std::vector<std::optional<PrivateUser>> seen;
    // The first delivery happens inside this call, and with an empty store it carries no user.
    auto token = service->observeCurrentUser([&](const auto& user) { seen.push_back(user); });
    ASSERT_EQ(seen, (std::vector<std::optional<PrivateUser>>{std::nullopt}));

    // Only updates count; initial results and errors are ignored.
    store->report(Change::initial(collection({Element::success(cook(1))})));
    store->report(Change::error(Base::makeAnyError(NetworkError::noData())));
    EXPECT_EQ(seen.size(), 1u);

    store->report(Change::update(collection({Element::success(cook(1))})));
    store->report(Change::update(collection({Element::success(cook(1))})));
    adminTools->setAnalyticsOverrides(AdminAnalyticsOverrides{.isPsReadyUser = true, .is2d7sUser = std::nullopt});
    adminTools->setAnalyticsOverrides(AdminAnalyticsOverrides{.isPsReadyUser = true, .is2d7sUser = std::nullopt});
    // The server flips the flag that the override replaces: the merged user is the same.
    store->report(Change::update(collection({Element::success(cook(1, true))})));
    store->report(Change::update(collection({failedElement(), Element::success(cook(1))})));
    // Entry by entry: no user at creation, cook(1) from the first update, cook(1, true) from the
    // first override, and no user again once the first element is a failure. The repeated update,
    // the repeated override and the flipped server flag add nothing.
    EXPECT_EQ(seen, (std::vector<std::optional<PrivateUser>>{std::nullopt, cook(1), cook(1, true), std::nullopt}));

    // The observation does not keep the service, nor end with it.
    service.reset();
    store->report(Change::update(collection({Element::success(cook(3))})));
    // The override is still set, so cook(3) arrives with isPsReadyUser true. This is the fifth
    // entry.
    EXPECT_EQ(seen.back(), cook(3, true));

    // Ends both sources at once: the count stays at five after a store update and an override
    // change, and the store has no observer left.
    token->invalidate();
    store->report(Change::update(collection({Element::success(cook(4))})));
    adminTools->setAnalyticsOverrides(std::nullopt);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(store->observerCount(), 0u);
}

TEST_F(UserServiceTest, TheProfileImageNeedsAUserAndACDNImage) {
    std::vector<ImageResult> results;
    const auto collect = [&](ImageResult result) { results.push_back(std::move(result)); };

    // Three calls follow: without a user, with a user who has no image, and with an image that has
    // no URL. Only the first is an error; the other two succeed with a null image. None of them
    // reaches the image controller, and the results are there without a drain.
    service->fetchProfileImageForCurrentUser({100, 100}, collect);
    PrivateUser withoutImage = cook(1);
    store->setElements({Element::success(withoutImage)});
    service->fetchProfileImageForCurrentUser({100, 100}, collect);
    PrivateUser withoutURL = cook(1);
    withoutURL.image = Entityset::Image{.id = "img", .url = std::nullopt, .urlQuery = std::nullopt};
    store->setElements({Element::success(withoutURL)});
    service->fetchProfileImageForCurrentUser({100, 100}, collect);

    ASSERT_EQ(results.size(), 3u);
    ASSERT_TRUE(results[0].isFailure());
    EXPECT_EQ(results[0].failureValue(), UserServiceError::noCurrentUser);
    ASSERT_TRUE(results[1].isSuccess());
    EXPECT_EQ(results[1].successValue(), nullptr);
    ASSERT_TRUE(results[2].isSuccess());
    EXPECT_EQ(results[2].successValue(), nullptr);
    EXPECT_EQ(images->count(), 0u);
}

TEST_F(UserServiceTest, TheProfileImageLoadsTheSquareThatCoversThePreferredSize) {
    PrivateUser user = cook(1);
    user.image = Entityset::Image{.id = "p1",
                                  .url = Foundation::URL::fromString("https://img.example.com/users/p1"),
                                  .urlQuery = "sig=1"};
    store->setElements({Element::success(user)});
    // The larger side decides: {100, 300} needs 300 and gets 512, {256, 256} is covered exactly by
    // 256, and {600, 200} needs 600 and gets 1080.
    const std::vector<std::pair<CoreGraphics::CGSize, std::string>> cases = {
        {{100, 300}, "512x512"}, {{256, 256}, "256x256"}, {{600, 200}, "1080x1080"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [size, geometry] = cases[i];
        // The fetch stays unanswered, since only its parameters are checked. Each call adds one
        // fetch, so index i finds the one just made.
        service->fetchProfileImageForCurrentUser(size, [](ImageResult) {});
        const auto fetch = images->fetch(i);
        EXPECT_EQ(fetch.imageURL.absoluteString(), "https://img.example.com/users/p1/" + geometry + "/photo.webp?sig=1");
        // Built from host and path without the geometry or the query, so it is the same for all
        // three sizes.
        EXPECT_EQ(fetch.imageIdentifier, "wisp_img-example-com_users_p1");
        ASSERT_TRUE(fetch.context);
        // The context keeps the preferred size as given, such as 100 by 300, and not the 512
        // square that is loaded.
        EXPECT_EQ(fetch.context->targetDimensions, (Picturebox::FetchContext::Size{size.width, size.height}));
        EXPECT_EQ(fetch.context->targetContentMode, Picturebox::ContentMode::scaleAspectFill);
    }
}

TEST_F(UserServiceTest, OnlyTheFinalImageReportCompletes) {
    PrivateUser user = cook(1);
    user.image = Entityset::Image{.id = "p1", .url = Foundation::URL::fromString("https://img.example.com/p1")};
    store->setElements({Element::success(user)});
    std::vector<ImageResult> results;
    const auto collect = [&](ImageResult result) { results.push_back(std::move(result)); };

    service->fetchProfileImageForCurrentUser({50, 50}, collect);
    const UIKit::UIImageRef preview = UIKit::UIImage::make();
    const UIKit::UIImageRef full = UIKit::UIImage::make();
    // The last argument says whether the report is final. A preview must leave the results empty,
    // so that the caller gets one image per call.
    images->succeed(0, preview, false);
    EXPECT_TRUE(results.empty());
    images->succeed(0, full, true);

    service->fetchProfileImageForCurrentUser({50, 50}, collect);
    images->fail(1, Picturebox::ImageControllerError::undecodable());

    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[0].isSuccess());
    EXPECT_EQ(results[0].successValue(), full);
    ASSERT_TRUE(results[1].isFailure());
    // The controller's own reason is replaced by the service's error, so a caller cannot tell an
    // undecodable image from it.
    EXPECT_EQ(results[1].failureValue(), UserServiceError::profileImageFetchFailed);
}

TEST_F(UserServiceTest, ValidationHandsBackTheRequestAndTheAnswerUnchanged) {
    std::vector<Base::Result<Entityset::Empty, NetworkError>> results;
    const auto request = service->validateKitovaId("chef_kit", [&](auto result) { results.push_back(std::move(result)); });
    EXPECT_EQ(request, api->last());
    EXPECT_EQ(api->sentEndpoints<Endpointry::Endpoints::Me::ValidateUser::POST>(),
              std::vector<Endpointry::Endpoints::Me::ValidateUser::POST>{{.kitovaId = "chef_kit"}});
    // Unlike a refresh, a pending validation does not keep the service alive, yet its answer still
    // has to reach the completion.
    std::weak_ptr<UserService> weak = service;
    service.reset();
    EXPECT_TRUE(weak.expired());
    api->last()->fail(NetworkError::apiError("taken"));
    Dispatch::MainQueue::drain();

    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].isFailure());
    EXPECT_EQ(results[0].failureValue().caseName(), "apiError");

    // When the client hands back no request, the service returns null as well. A new service is
    // made because the fixture's own was released above.
    api->setReturnsRequests(false);
    EXPECT_EQ(std::make_shared<UserService>(api, store, adminTools, images)->validateKitovaId("x", [](auto) {}), nullptr);
}

} // namespace
} // namespace TesselAppBase

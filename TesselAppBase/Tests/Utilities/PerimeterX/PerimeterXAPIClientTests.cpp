/*
 * Runs one real request through the API client against a local server that answers with a
 * bot-defence block, and follows it until the caller gets its result. The headers middleware adds
 * the bot-defence fields on the way out, and the presenter, set as response handler, shows the
 * captcha when the blocked answer comes in. The request stays open until the captcha is completed
 * and then ends with that same answer. The steps depend on main queue work, so the test runs the
 * queue itself between its checks.
 */
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXCaptchaPresenter.hpp"

#include "Outside/BotDefence/BotDefenceManager.hpp"
#include "Outside/BotDefence/CaptchaViewController.hpp"
#include "Outside/BotDefence/Testing/BotDefenceControl.hpp"
#include "Outside/BotDefence/Testing/ScopedBotDefence.hpp"
#include "Outside/Endpointry/Endpoints/Me/User/GET.hpp"
#include "Outside/Endpointry/HttpClientProxyDelegate.hpp"
#include "Outside/Endpointry/TesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/Foundation/Testing/LoopbackServer.hpp"
#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXRequestHeaders.hpp"
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXWrapper.hpp"
#include "TesselAppBase/TestingSupport/AppContext/MockApplication.hpp"
#include "TesselAppBase/Tests/Utilities/PerimeterX/Support/RecordingProgressManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

namespace Testing = BotDefence::Testing;
using Endpointry::NetworkError;

using TesselAppBase::Testing::RecordingProgressManager;

// The wrapper, its headers middleware and the presenter as the host wires them into the API
// client, with real requests to a server whose bot-defence layer blocks them.
TEST(PerimeterXThroughTheAPIClient, ABlockedAnswerBringsUpTheCaptchaAndTheRequestEndsWithTheOriginalAnswer) {
    // Declared first and therefore destroyed last, so the bot-defence state outlives the server,
    // the window and the API client built below.
    Testing::ScopedBotDefence client;
    // These fields must be in place before the request is sent. The server's record is compared
    // with them at the end.
    Testing::setHeaders(Foundation::AnyDictionary{{"X-BD-Authorization", "3:token"}, {"X-BD-Device-Id", "device-7"}});
    Foundation::Testing::LoopbackServer server;
    const std::string blockBody = std::string(Foundation::JSONSerialization::data(Testing::blockAnswer()).stringView());
    // The body is captured by copy, so the handler does not depend on the local variable. The
    // presenter needs this body together with the 403 to recognise a block.
    server.routes().Get("/me", [blockBody](const httplib::Request&, httplib::Response& response) {
        response.status = 403;
        response.set_content(blockBody, "application/json");
    });

    const auto root = UIKit::make<UIKit::UIViewController>();
    const auto window = UIKit::Testing::showInWindow(root);
    const auto application = std::make_shared<TesselAppBase::MockApplication>();
    // The presenter gets only the application, so this window is its way to the root controller
    // that later has to present the captcha.
    application->setWindows({window});
    const auto progress = std::make_shared<RecordingProgressManager>();
    const auto perimeterX = std::make_shared<TesselAppBase::PerimeterXWrapper>();
    const auto presenter = std::make_shared<TesselAppBase::PerimeterXCaptchaPresenter>(perimeterX, application, progress);

    // The middleware and the presenter share one wrapper, so outgoing headers and block handling
    // work on the same object.
    const auto api = std::make_shared<Endpointry::TesselAPI>(
        std::make_shared<Foundation::NotificationCenter>(), nullptr,
        std::vector<std::shared_ptr<Endpointry::HttpClientProxyDelegate>>{std::make_shared<TesselAppBase::PerimeterXRequestHeaders>(perimeterX)},
        Endpointry::Configuration{server.origin(), "client:secret", "anon-token", "Tessel/1.0 (Linux)", "guid-1", "JP"});
    // Has to come before sendRequest, or the blocked answer would find no handler to show the
    // captcha.
    api->setResponseHandler(presenter);

    // Shared, so a completion arriving after a failed assertion writes into something alive.
    const auto received = std::make_shared<std::vector<Base::Result<Entityset::PrivateUser, NetworkError>>>();
    auto& results = *received;
    const auto request = api->sendRequest(Endpointry::Endpoints::Me::User::GET{},
                                          [received](Base::Result<Entityset::PrivateUser, NetworkError> result) {
                                              received->push_back(std::move(result));
                                          });
    // Asks the shared manager anew on each call, because the captcha appears only while the queue
    // is running.
    const auto captcha = [] { return BotDefence::BotDefenceManager::sharedInstance()->presentedCaptcha(); };
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return captcha() != nullptr; }, 10));
    EXPECT_EQ(captcha()->presentingViewController(), root);
    // Exactly one assignment, and it is true. Comparing the whole list would also reveal a
    // repeated or an early false.
    EXPECT_EQ(progress->assignments, std::vector<bool>{true});
    EXPECT_TRUE(results.empty()) << "the request waits for the captcha";

    // Solved once its presentation has run to its end.
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([] { return Testing::completeCaptcha(Testing::CaptchaOutcome::success); }, 10));
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return !results.empty(); }, 10));
    // Runs what is still queued, so that a second completion would be counted by the size check
    // that follows.
    Dispatch::MainQueue::drain();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results.front().isFailure());
    // The caller gets the blocked answer itself; the presenter never retries.
    EXPECT_TRUE(results.front().failureValue().is<NetworkError::Forbidden>())
        << results.front().failureValue().debugDescription();
    const auto requests = server.received();
    // The server's own record shows that nothing was sent again after the captcha was solved, even
    // though it succeeded.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().header("X-BD-Authorization"), "3:token");
    EXPECT_EQ(requests.front().header("X-BD-Device-Id"), "device-7");
    // The middleware adds to the headers and replaces none of the client's: the configured
    // "anon-token" still arrives as a bearer token beside the two bot-defence fields.
    EXPECT_EQ(requests.front().header("Authorization"), "Bearer anon-token") << "the client's own fields stay";
}

} // namespace

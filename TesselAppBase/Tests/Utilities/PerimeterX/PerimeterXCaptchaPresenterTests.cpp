/*
 * Tests the class that receives every HTTP response and either hands it back through the
 * completion or, for a 403 the bot defence client reads as a block, shows a captcha and holds the
 * response until that captcha ends. The fixture's send() passes a response in and returns a record
 * of the completion calls. A test then drains the main queue, where the captcha is presented,
 * calls settle() to finish the presentation, ends the captcha with completeCaptcha() and settles
 * once more. The client behind sharedInstance() is shared state, so the fixture holds a scope for
 * it and closes a captcha that a test leaves open.
 */
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXCaptchaPresenter.hpp"

#include "Outside/BotDefence/BotDefenceManager.hpp"
#include "Outside/BotDefence/CaptchaViewController.hpp"
#include "Outside/BotDefence/Testing/ScopedBotDefence.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXWrapper.hpp"
#include "TesselAppBase/TestingSupport/AppContext/MockApplication.hpp"
#include "TesselAppBase/Tests/Utilities/PerimeterX/Support/RecordingProgressManager.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Endpointry::HttpResponseResult;
using TesselAppBase::PerimeterXCaptchaPresenter;
using BotDefence::Testing::CaptchaOutcome;
namespace Testing = BotDefence::Testing;

using TesselAppBase::Testing::RecordingProgressManager;

// The URL is parsed once, while the response object is new at each call, so two answers with equal
// status and bytes still differ by address.
HttpResponseResult response(std::int64_t status, Foundation::Data body) {
    static const Foundation::URL url = *Foundation::URL::fromString("https://api.example.com/v1/me");
    return HttpResponseResult::success(
        {std::move(body), std::make_shared<const Foundation::HTTPURLResponse>(url, status)});
}

HttpResponseResult response(std::int64_t status, std::string_view body) {
    return response(status, Foundation::Data::fromString(body));
}

Foundation::Data json(const Foundation::AnyValue& value) { return Foundation::JSONSerialization::data(value); }

// The body carries the given action, so "captcha" and "block" give a real block, while "allow"
// gives an answer the client recognises but does not count as one.
HttpResponseResult blocked(std::string_view action = "captcha") {
    return response(403, json(Testing::blockAnswer(action)));
}

// The completion a request received.
struct Received {
    // A count rather than a flag, so that a completion called twice shows up as 2.
    int calls = 0;
    std::optional<HttpResponseResult> result;
};

// The completion got the very result that was sent: the same error, or the same response and bytes.
void expectSame(const HttpResponseResult& got, const HttpResponseResult& sent) {
    // A failed ASSERT leaves only this helper, not the calling test; that is enough to keep the
    // lines below from reading a value the result does not hold.
    ASSERT_EQ(got.isSuccess(), sent.isSuccess());
    if (sent.isFailure()) {
        EXPECT_EQ(got.failureValue(), sent.failureValue());
        return;
    }
    // These are shared pointers, so they compare by address: a rebuilt response with the same
    // status would fail. Two null responses compare equal.
    EXPECT_EQ(got.successValue().response, sent.successValue().response);
    // Compared inside EXPECT_TRUE so that a mismatch in a body of several megabytes does not print
    // the bytes.
    EXPECT_TRUE(got.successValue().body == sent.successValue().body);
}

class PerimeterXCaptchaPresenterTest : public testing::Test {
protected:
    void SetUp() override { application->setWindows({window}); }
    // Ends a captcha the test left on screen; the result is ignored because many tests leave none.
    // Settling here runs the pending completion while the fixture's windows and client still
    // exist.
    void TearDown() override {
        Testing::completeCaptcha(CaptchaOutcome::close);
        settle();
    }

    // Presentations and dismissals run to their end.
    void settle() {
        // The clock moves before the queue is drained, so that work which a finished transition
        // puts on the main queue runs in the same call.
        clock.advance(1);
        Dispatch::MainQueue::drain();
    }

    std::shared_ptr<Received> send(HttpResponseResult result) {
        // The completion shares ownership of the record. A test may therefore drop the returned
        // pointer, as some do with send(blocked()), and a late completion still writes to live
        // memory.
        auto received = std::make_shared<Received>();
        presenter->handleResponse(std::move(result), [received](HttpResponseResult got) {
            ++received->calls;
            received->result = std::move(got);
        });
        return received;
    }

    static std::shared_ptr<BotDefence::CaptchaViewController> captcha() {
        return BotDefence::BotDefenceManager::sharedInstance()->presentedCaptcha();
    }

    // Members are built in this order and destroyed in reverse. The client scope and the clock
    // must come first so that they outlast the windows and the presenter, and the presenter comes
    // last because its constructor takes the application and the progress manager.
    Testing::ScopedBotDefence client;
    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<UIKit::UIViewController> root = UIKit::make<UIKit::UIViewController>();
    std::shared_ptr<UIKit::UIWindow> window = UIKit::Testing::showInWindow(root);
    std::shared_ptr<TesselAppBase::MockApplication> application = std::make_shared<TesselAppBase::MockApplication>();
    std::shared_ptr<RecordingProgressManager> progress = std::make_shared<RecordingProgressManager>();
    std::shared_ptr<PerimeterXCaptchaPresenter> presenter = std::make_shared<PerimeterXCaptchaPresenter>(
        std::make_shared<TesselAppBase::PerimeterXWrapper>(), application, progress);
};

TEST_F(PerimeterXCaptchaPresenterTest, ResponsesThatAreNoRecognisedBlockComeBackAtOnce) {
    std::string deep;
    // Builds valid JSON: 10,000 opened objects, an empty one in the middle and 10,000 closing
    // braces, 10,001 levels in all. Code that recursed once per level without a limit could run
    // out of stack here.
    for (int i = 0; i < 10'000; ++i) deep += "{\"a\":";
    deep += "{}";
    deep += std::string(10'000, '}');
    Foundation::AnyDictionary large{{"message", std::string(4 * 1024 * 1024, 'x')}};

    struct Case {
        std::string name;
        HttpResponseResult result;
    };
    // The cases fall into three groups: a failed result, a genuine block body with the wrong
    // status or no HTTP response at all, and a 403 whose body the client cannot use. The second
    // group shows that the body alone is not enough, the third that the status alone is not.
    const std::vector<Case> cases = {
        {"failure", HttpResponseResult::failure(Base::makeAnyError(Endpointry::NetworkError::forbidden()))},
        {"200 with a block answer", response(200, json(Testing::blockAnswer()))},
        {"404 with a block answer", response(404, json(Testing::blockAnswer()))},
        {"success without an HTTP response", HttpResponseResult::success({json(Testing::blockAnswer()), nullptr})},
        {"403 empty", response(403, "")},
        {"403 not JSON", response(403, "<html>Forbidden</html>")},
        {"403 array", response(403, json(Foundation::AnyValue::Array{Testing::blockAnswer()}))},
        {"403 text fragment", response(403, "\"captcha\"")},
        {"403 number fragment", response(403, "42")},
        {"403 object the client does not know", response(403, "{\"message\":\"Forbidden\"}")},
        {"403 nested 10000 deep", response(403, deep)},
        {"403 several megabytes", response(403, json(large))},
    };
    for (const Case& c : cases) {
        const auto received = send(c.result);
        // Checked without draining the main queue, so the completion must have run inside
        // handleResponse() itself.
        EXPECT_EQ(received->calls, 1) << c.name;
        if (received->result) expectSame(*received->result, c.result);
    }
    // drain() returns the number of tasks it ran; 0 shows that none of the cases queued anything.
    EXPECT_EQ(Dispatch::MainQueue::drain(), 0u);
    EXPECT_TRUE(progress->assignments.empty());
    EXPECT_EQ(captcha(), nullptr);
}

TEST_F(PerimeterXCaptchaPresenterTest, AnAnswerThatBlocksNothingComesBackOnTheMainQueueWithoutACaptcha) {
    const HttpResponseResult sent = blocked("allow");
    const auto received = send(sent);
    // Unlike the unrecognised answers above, this one passes through the main queue, so the
    // completion must not have run yet.
    EXPECT_EQ(received->calls, 0);
    Dispatch::MainQueue::drain();
    ASSERT_EQ(received->calls, 1);
    expectSame(*received->result, sent);
    EXPECT_TRUE(progress->assignments.empty());
    EXPECT_EQ(captcha(), nullptr);
}

TEST_F(PerimeterXCaptchaPresenterTest, ABlockHidesTheOverlayAndShowsTheCaptchaOverTheTopPresentedScreen) {
    const auto second = UIKit::make<UIKit::UIViewController>();
    const auto third = UIKit::make<UIKit::UIViewController>();
    // Builds the chain root, second, third. The captcha has to go over third, the end of the
    // chain, and each presentation settles before the next one starts.
    root->present(second, false);
    settle();
    second->present(third, false);
    settle();

    Foundation::AnyDictionary answer = Testing::blockAnswer();
    // Adds 3,145,728 characters to a genuine block, so a large body must still be recognised and
    // come back whole.
    answer.set("page", std::string(3 * 1024 * 1024, 'p'));
    const HttpResponseResult sent = response(403, json(answer));
    const auto received = send(sent);
    EXPECT_EQ(captcha(), nullptr) << "not before the main queue";
    Dispatch::MainQueue::drain();

    ASSERT_NE(captcha(), nullptr);
    EXPECT_EQ(captcha()->presentingViewController(), third);
    // One assignment of true and nothing after it: the overlay is hidden once for the captcha.
    EXPECT_EQ(progress->assignments, std::vector<bool>{true});
    EXPECT_EQ(received->calls, 0);

    settle();
    ASSERT_TRUE(Testing::completeCaptcha(CaptchaOutcome::success));
    settle();
    ASSERT_EQ(received->calls, 1);
    expectSame(*received->result, sent);
    EXPECT_EQ(third->presentedViewController(), nullptr);
}

TEST_F(PerimeterXCaptchaPresenterTest, OneCaptchaAtATimeAndAnotherOnceItHasEnded) {
    const HttpResponseResult firstSent = blocked();
    const HttpResponseResult secondSent = blocked("block");
    const auto first = send(firstSent);
    // Both blocks are sent before the queue runs. The first gets the captcha; the second finds one
    // under way and gets its own response back in the same drain, with no second write to the
    // progress manager.
    const auto second = send(secondSent);
    Dispatch::MainQueue::drain();
    const auto shown = captcha();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(first->calls, 0);
    ASSERT_EQ(second->calls, 1);
    expectSame(*second->result, secondSent);
    EXPECT_EQ(progress->assignments, std::vector<bool>{true});

    settle();
    ASSERT_TRUE(Testing::completeCaptcha(CaptchaOutcome::success));
    settle();
    ASSERT_EQ(first->calls, 1);
    expectSame(*first->result, firstSent);

    const auto third = send(blocked());
    Dispatch::MainQueue::drain();
    EXPECT_NE(captcha(), nullptr);
    // The pointer in shown keeps the first captcha alive, so its address cannot be reused and a
    // difference here proves a new controller.
    EXPECT_NE(captcha(), shown);
    EXPECT_EQ(third->calls, 0);
    EXPECT_EQ(progress->assignments, (std::vector<bool>{true, true}));
}

TEST_F(PerimeterXCaptchaPresenterTest, EveryWayACaptchaEndsAnswersTheRequestOnceAndAllowsTheNext) {
    // Each outcome runs two full captchas in a row on the same presenter, six in all, so a state
    // left behind by one ending would stop the next captcha.
    for (const CaptchaOutcome outcome : {CaptchaOutcome::success, CaptchaOutcome::failure, CaptchaOutcome::close}) {
        const HttpResponseResult sent = blocked();
        const auto received = send(sent);
        Dispatch::MainQueue::drain();
        settle();
        ASSERT_TRUE(Testing::completeCaptcha(outcome));
        settle();
        ASSERT_EQ(received->calls, 1);
        expectSame(*received->result, sent);

        const auto next = send(blocked());
        Dispatch::MainQueue::drain();
        EXPECT_NE(captcha(), nullptr) << "the flag was cleared";
        EXPECT_EQ(next->calls, 0);
        settle();
        ASSERT_TRUE(Testing::completeCaptcha(outcome));
        settle();
        EXPECT_EQ(next->calls, 1);
        // Counted again after the second captcha has ended, to show that the first completion was
        // not called a second time.
        EXPECT_EQ(received->calls, 1);
    }
}

TEST_F(PerimeterXCaptchaPresenterTest, WithoutAFirstWindowAndItsRootTheBlockComesBackOnTheMainQueue) {
    const auto bare = UIKit::make<UIKit::UIWindow>();
    // The first list is empty. The second starts with a window that has no root controller,
    // followed by one that has: the presenter must not move on to the usable window.
    const std::vector<std::vector<std::shared_ptr<UIKit::UIWindow>>> windowLists = {{}, {bare, window}};
    for (const auto& windows : windowLists) {
        application->setWindows(windows);
        const HttpResponseResult sent = blocked();
        const auto received = send(sent);
        EXPECT_EQ(received->calls, 0);
        Dispatch::MainQueue::drain();
        ASSERT_EQ(received->calls, 1);
        expectSame(*received->result, sent);
    }
    EXPECT_EQ(captcha(), nullptr);
    EXPECT_TRUE(progress->assignments.empty());
}

TEST_F(PerimeterXCaptchaPresenterTest, TheCaptchaGoesOverTheFirstWindowEvenWhenAnotherIsKey) {
    const auto otherRoot = UIKit::make<UIKit::UIViewController>();
    const auto other = UIKit::make<UIKit::UIWindow>();
    other->setRootViewController(otherRoot);
    other->makeKeyAndVisible();
    window->makeKeyAndVisible();
    Dispatch::MainQueue::drain();
    ASSERT_TRUE(window->isKeyWindow());
    ASSERT_FALSE(other->isKeyWindow());
    // The window without key status is put first, so choosing the key window and choosing the
    // first one give different controllers.
    application->setWindows({other, window});

    send(blocked());
    Dispatch::MainQueue::drain();
    ASSERT_NE(captcha(), nullptr);
    EXPECT_EQ(captcha()->presentingViewController(), otherRoot);
}

TEST_F(PerimeterXCaptchaPresenterTest, AReleasedPresenterShowsNothingButHandsTheQueuedBlockBack) {
    const HttpResponseResult sent = blocked();
    const auto received = send(sent);
    // The block is queued but not yet handled. The queued work has to keep the completion alive
    // without the presenter, or the request would never be answered.
    presenter.reset();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(received->calls, 1);
    if (received->result) expectSame(*received->result, sent);
    EXPECT_EQ(captcha(), nullptr);
}

TEST_F(PerimeterXCaptchaPresenterTest, ACaptchaWhoseScreenWasReleasedStillAnswersTheRequest) {
    const HttpResponseResult sent = blocked();
    const auto received = send(sent);
    Dispatch::MainQueue::drain();
    settle();
    const auto newRoot = UIKit::make<UIKit::UIViewController>();
    window->setRootViewController(newRoot);
    std::weak_ptr<UIKit::UIViewController> released = root;
    // The window dropped its reference when it got the new root, and this drops the fixture's. The
    // check that follows proves that neither the captcha nor the presenter keeps the old screen
    // alive.
    root.reset();
    ASSERT_TRUE(released.expired());

    ASSERT_TRUE(Testing::completeCaptcha(CaptchaOutcome::close));
    settle();
    ASSERT_EQ(received->calls, 1);
    expectSame(*received->result, sent);

    // The next captcha goes over the new root, so the presenter looks the screen up again and the
    // earlier captcha no longer blocks it.
    send(blocked());
    Dispatch::MainQueue::drain();
    ASSERT_NE(captcha(), nullptr);
    EXPECT_EQ(captcha()->presentingViewController(), newRoot);
}

// Responses arrive on several threads at once while solved captchas are reported from the
// client's own queue: each request is answered exactly once, unblocked ones on their own thread.
TEST_F(PerimeterXCaptchaPresenterTest, ResponsesFromAnyThreadAreEachAnsweredOnce) {
    constexpr int threadCount = 4;
    constexpr int perThread = 40;
    // 160 requests: the 80 with an even index get the plain 200 and the 80 with an odd index get
    // the block.
    constexpr int total = threadCount * perThread;
    const Dispatch::DispatchQueue reports("bot-defence reports");
    Testing::setReportQueue(reports);

    // Both vectors get their full size before the threads start, because atomics cannot be moved
    // and each thread writes to its own elements by index.
    std::vector<std::atomic<int>> calls(total);
    std::vector<std::atomic<bool>> onSendingThread(total);
    const HttpResponseResult plain = response(200, "{}");
    const HttpResponseResult block = blocked();
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            // Thread t owns the indexes from t * 40 up to but not including (t + 1) * 40; thread
            // 2, for example, handles 80 to 119.
            for (int i = t * perThread; i < (t + 1) * perThread; ++i) {
                const std::thread::id sender = std::this_thread::get_id();
                presenter->handleResponse(i % 2 == 0 ? plain : block, [&, i, sender](HttpResponseResult) {
                    // Written before the count goes up, so whoever sees the count also sees the
                    // right flag.
                    onSendingThread[i] = std::this_thread::get_id() == sender;
                    ++calls[i];
                });
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // No drain has happened since the threads were joined, so the plain responses must have been
    // answered directly.
    for (int i = 0; i < total; i += 2) {
        EXPECT_EQ(calls[i].load(), 1);
        EXPECT_TRUE(onSendingThread[i].load());
    }

    const auto answered = [&] {
        int done = 0;
        // Counts a request answered twice as one, so the loop below can end; the exact count is
        // checked after it.
        for (const auto& count : calls) done += count.load() > 0 ? 1 : 0;
        return done;
    };
    // The limit of 100 rounds turns a lost completion into a failed check instead of an endless
    // loop.
    for (int round = 0; round < 100 && answered() < total; ++round) {
        settle();
        Testing::completeCaptcha(CaptchaOutcome::success);
        settle();
        // The empty block waits for the reports queued before it, so that answered() sees their
        // effect.
        reports.sync([] {});
    }
    for (int i = 0; i < total; ++i) EXPECT_EQ(calls[i].load(), 1) << i;

    // A block after the last solved captcha is shown again.
    send(blocked());
    Dispatch::MainQueue::drain();
    EXPECT_NE(captcha(), nullptr);
}

} // namespace

/*
 * Exercises the bot-defence manager through its public interface, while the Testing hooks play the
 * part of the person and the server. A manual clock and explicit drains of the main queue stand in
 * for real time, so each test decides when an animation ends or a queued notice arrives. A typical
 * captcha test shows a root controller in a window, hands the manager an answer, settles,
 * completes the captcha, settles again and then looks at which callback ran. The manager is shared
 * by the whole process, so the fixture resets it around each test.
 */
#include "Outside/BotDefence/BotDefenceManager.hpp"

#include "Outside/BotDefence/CaptchaViewController.hpp"
#include "Outside/BotDefence/Testing/ScopedBotDefence.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using BotDefence::BlockType;
using BotDefence::BotDefenceManager;
using BotDefence::Testing::CaptchaOutcome;
namespace Testing = BotDefence::Testing;

// Keeps every call's headers in order, so tests can check both how often the delegate was told and
// what it was given.
class RecordingDelegate final : public BotDefence::BotDefenceManagerDelegate {
public:
    void managerReady(const std::optional<Foundation::AnyDictionary>& headers) override { ready.push_back(headers); }
    void newHeaders(const std::optional<Foundation::AnyDictionary>& headers) override { changed.push_back(headers); }

    std::vector<std::optional<Foundation::AnyDictionary>> ready;
    std::vector<std::optional<Foundation::AnyDictionary>> changed;
};

class BotDefenceManagerTest : public testing::Test {
protected:
    // Runs after the test body's locals are gone but before the fixture's members are destroyed,
    // so work still queued does not spill into the next test.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // Lets presentations and dismissals run to their end.
    void settle() {
        // The clock moves first, so that the drain also runs whatever the advance put on the main
        // queue.
        clock.advance(1);
        Dispatch::MainQueue::drain();
    }

    // Must stay the first member: its constructor makes the client available again before
    // sharedInstance() is called below, and its destructor resets the client after the other
    // members have gone.
    Testing::ScopedBotDefence client;
    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<BotDefenceManager> manager = BotDefenceManager::sharedInstance();
};

TEST_F(BotDefenceManagerTest, ReadsTheLayersAnswersByTheirAction) {
    struct Case {
        Foundation::AnyDictionary answer;
        std::optional<BlockType> type;  // absent: not an answer of the layer
    };
    // The first three answers carry every key, and an unknown action such as "challenge-later"
    // still counts as an answer, of type none. The other four lack keys or hold a number as the
    // action, and checkError gives null for them.
    const std::vector<Case> cases = {
        {Testing::blockAnswer("block"), BlockType::block},
        {Testing::blockAnswer("captcha"), BlockType::captcha},
        {Testing::blockAnswer("challenge-later"), BlockType::none},
        {{{"action", "captcha"}}, std::nullopt},
        {{{"appId", "PXtest0001"}}, std::nullopt},
        {{{"appId", "PXtest0001"}, {"action", std::int64_t{1}}}, std::nullopt},
        {{{"message", "Forbidden"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto answer = manager->checkError(c.answer);
        // A mismatch ends the test here, so whenever answer is set below, c.type also holds a
        // value and may be dereferenced.
        ASSERT_EQ(answer != nullptr, c.type.has_value()) << Foundation::AnyValue(c.answer).description();
        if (answer) {
            EXPECT_EQ(answer->type, *c.type) << Foundation::AnyValue(c.answer).description();
        }
    }
    const auto answer = manager->checkError(Testing::blockAnswer());
    EXPECT_EQ(answer->appId, "PXtest0001");
    EXPECT_FALSE(answer->uuid.empty());
    // A response built without an action counts as a block, not as none.
    EXPECT_EQ(BotDefence::BlockResponse{}.type, BlockType::block);
}

TEST_F(BotDefenceManagerTest, StartMakesIdentityOnceAndTellsTheDelegateEachTimeOnTheMainQueue) {
    const auto delegate = std::make_shared<RecordingDelegate>();
    manager->setDelegate(delegate);
    EXPECT_FALSE(manager->httpHeaders());
    EXPECT_FALSE(manager->vid());

    manager->start("PXapp");
    // start() only queues the notice; the delegate hears nothing until the main queue is drained.
    EXPECT_TRUE(delegate->ready.empty());
    Dispatch::MainQueue::drain();
    ASSERT_EQ(delegate->ready.size(), 1u);
    EXPECT_EQ(delegate->ready[0], manager->httpHeaders());
    ASSERT_TRUE(manager->httpHeaders());
    EXPECT_FALSE(manager->httpHeaders()->isEmpty());
    const auto vid = manager->vid();
    ASSERT_TRUE(vid);

    // A second start with another app id replaces the app id and tells the delegate again, but
    // keeps the visitor id made by the first.
    manager->start("PXother");
    Dispatch::MainQueue::drain();
    EXPECT_EQ(delegate->ready.size(), 2u);
    EXPECT_EQ(manager->vid(), vid);
    EXPECT_EQ(manager->appId(), "PXother");

    // This notice arrives during the call, so no drain follows. A count of one also shows that
    // neither start() raised newHeaders.
    Testing::setHeaders(std::nullopt);
    ASSERT_EQ(delegate->changed.size(), 1u);
    EXPECT_FALSE(delegate->changed[0]);
}

TEST_F(BotDefenceManagerTest, HoldsItsDelegateWeaklyAndCanBeUnavailable) {
    auto delegate = std::make_shared<RecordingDelegate>();
    manager->setDelegate(delegate);
    manager->start("PXapp");
    // The last strong reference goes while the ready notice is still queued, so the drain has to
    // cope with a delegate that no longer exists.
    delegate.reset();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(manager->delegate(), nullptr);

    // Unavailability hides the manager without destroying it: the same object comes back once the
    // flag is set again.
    Testing::setClientAvailable(false);
    EXPECT_EQ(BotDefenceManager::sharedInstance(), nullptr);
    Testing::setClientAvailable(true);
    EXPECT_EQ(BotDefenceManager::sharedInstance(), manager);
}

TEST_F(BotDefenceManagerTest, EachOutcomeReachesItsOwnCallbackOnceTheCaptchaHasGone) {
    // Each outcome gets a new root and window but the same manager, so the later rounds also show
    // that a finished captcha does not stand in the way of the next.
    for (const CaptchaOutcome outcome : {CaptchaOutcome::success, CaptchaOutcome::failure, CaptchaOutcome::close}) {
        const auto root = UIKit::make<UIKit::UIViewController>();
        const auto window = UIKit::Testing::showInWindow(root);
        std::vector<std::string> reports;
        // The callbacks capture the loop's locals by reference, so the captcha has to be completed
        // and settled before this round ends.
        manager->handle(manager->checkError(Testing::blockAnswer()), root, [&] { reports.push_back("success"); },
                        [&] { reports.push_back("failure"); }, [&] { reports.push_back("close"); });
        const auto captcha = manager->presentedCaptcha();
        ASSERT_NE(captcha, nullptr);
        EXPECT_EQ(root->presentedViewController(), captcha);
        EXPECT_EQ(captcha->blockResponse()->type, BlockType::captcha);
        // The clock has not moved since handle(), so the captcha is still appearing. The refused
        // call must leave it in place, since the same completion is expected to work after
        // settling.
        EXPECT_FALSE(Testing::completeCaptcha(outcome)) << "still appearing";

        settle();
        ASSERT_TRUE(Testing::completeCaptcha(outcome));
        // Completing only starts the dismissal; the report waits until the next settle has run it
        // to its end.
        EXPECT_TRUE(reports.empty());
        settle();
        const std::vector<std::string> expected = {outcome == CaptchaOutcome::success   ? "success"
                                                   : outcome == CaptchaOutcome::failure ? "failure"
                                                                                        : "close"};
        // Comparing the whole list catches a second report or a wrong callback as well as a
        // missing one.
        EXPECT_EQ(reports, expected);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_EQ(manager->presentedCaptcha(), nullptr);
        // Refused this time because no captcha is up any more.
        EXPECT_FALSE(Testing::completeCaptcha(outcome));
    }
}

TEST_F(BotDefenceManagerTest, ACaptchaThatCannotBeShownFailsAtOnce) {
    const auto root = UIKit::make<UIKit::UIViewController>();
    const auto window = UIKit::Testing::showInWindow(root);
    const auto answer = manager->checkError(Testing::blockAnswer());
    int failures = 0;
    const auto fail = [&] { ++failures; };

    manager->handle(answer, UIKit::make<UIKit::UIViewController>(), nullptr, fail, nullptr);  // in no window
    manager->handle(answer, nullptr, nullptr, fail, nullptr);
    // This is the one call that can show its captcha, so it adds no failure: 1 for the controller
    // without a window, 1 for the null controller, 0 here and 1 for the repeat below make 3.
    manager->handle(answer, root, nullptr, fail, nullptr);
    settle();
    // The failure is counted without another settle, and the captcha already on screen stays up.
    manager->handle(answer, root, nullptr, fail, nullptr);  // one is up already
    EXPECT_EQ(failures, 3);
    EXPECT_NE(manager->presentedCaptcha(), nullptr);
}

TEST_F(BotDefenceManagerTest, ACaptchaWhoseScreenWentAwayStillReportsAndLeavesTheWindow) {
    auto root = UIKit::make<UIKit::UIViewController>();
    const auto window = UIKit::Testing::showInWindow(root);
    bool solved = false;
    manager->handle(manager->checkError(Testing::blockAnswer()), root, [&] { solved = true; }, nullptr, nullptr);
    settle();
    // The view is held here so that its window can still be checked after the manager has let go
    // of the captcha.
    const auto captchaView = manager->presentedCaptcha()->view();
    ASSERT_NE(captchaView->window(), nullptr);

    // Replacing the window's root and dropping the local pointer leaves the test with no hold on
    // the presenting controller, so there is nothing left to dismiss from.
    window->setRootViewController(UIKit::make<UIKit::UIViewController>());
    root.reset();
    // No settle follows: without a presenting screen there is no animation to wait for, and both
    // the report and the removal from the window must have happened by the time this returns.
    ASSERT_TRUE(Testing::completeCaptcha(CaptchaOutcome::success));
    EXPECT_TRUE(solved);
    EXPECT_EQ(captchaView->window(), nullptr);
}

TEST_F(BotDefenceManagerTest, ReportsOnTheChosenQueue) {
    const auto root = UIKit::make<UIKit::UIViewController>();
    const auto window = UIKit::Testing::showInWindow(root);
    const Dispatch::DispatchQueue reports("bot-defence reports");
    Testing::setReportQueue(reports);
    // Atomic because the callback may write these on the report queue's thread while the test
    // reads them on its own.
    std::atomic<bool> onReportQueue{false};
    std::atomic<bool> done{false};
    manager->handle(manager->checkError(Testing::blockAnswer()), root,
                    [&] {
                        onReportQueue = reports.isCurrent();
                        done = true;
                    },
                    nullptr, nullptr);
    settle();
    ASSERT_TRUE(Testing::completeCaptcha(CaptchaOutcome::success));
    // Has to come before the sync below, since the report is not sent to the queue until the
    // dismissal has ended.
    settle();
    // The empty block lines up behind the report, so the report has run by the time sync()
    // returns.
    reports.sync([] {});
    EXPECT_TRUE(done);
    EXPECT_TRUE(onReportQueue);
}

} // namespace

/*
 * Tests the controller that counts show and dismiss notifications and turns the network activity
 * indicator on while the count is above zero. Notifications are posted to a private center, the
 * controller queues a task on its update queue when the count leaves or returns to zero, and that
 * task writes to a recording displayable. Most tests use the main queue as the update queue, so
 * the number returned by drain() is the number of tasks the controller queued. The last test uses
 * a queue of its own and many posting threads.
 */
#include "TesselAppBase/Main/Utilities/TesselAPI/NetworkActivityIndicatorController.hpp"

#include "Outside/Endpointry/TesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "TesselAppBase/Main/AppContext/NetworkActivityIndicatorDisplayable.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using TesselAppBase::NetworkActivityIndicatorController;

// Keeps every write, from whichever thread the update queue runs on.
class RecordingDisplayable final : public TesselAppBase::NetworkActivityIndicatorDisplayable {
public:
    // Read from the atomic without taking the lock, so a reader never waits for a writer.
    bool isNetworkActivityIndicatorVisible() const override { return visible_.load(); }
    void setNetworkActivityIndicatorVisible(bool visible) override {
        // The list and the flag change under one lock, so the order of the recorded writes matches
        // the order in which the flag was set.
        const std::lock_guard guard(mutex_);
        writes_.push_back(visible);
        visible_.store(visible);
    }
    // Returns a copy, so the caller can look through it while later writes go on.
    std::vector<bool> writes() const {
        const std::lock_guard guard(mutex_);
        return writes_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<bool> writes_;
    std::atomic<bool> visible_{false};
};

class NetworkActivityIndicatorControllerTest : public testing::Test {
protected:
    // Earlier tests may leave work on the main queue (a pending layout pass); the counts below are
    // of this test's own tasks.
    void SetUp() override { Dispatch::MainQueue::drain(); }
    void TearDown() override { Dispatch::MainQueue::drain(); }

    void show() const { center->post(Endpointry::TesselAPI::showNetworkActivityIndicatorEvent()); }
    void dismiss() const { center->post(Endpointry::TesselAPI::dismissNetworkActivityIndicatorEvent()); }

    std::shared_ptr<RecordingDisplayable> displayable = std::make_shared<RecordingDisplayable>();
    std::shared_ptr<Foundation::NotificationCenter> center = std::make_shared<Foundation::NotificationCenter>();
    // Declared last because it is built from the two members above, and so it is also destroyed
    // before them.
    std::unique_ptr<NetworkActivityIndicatorController> controller =
        std::make_unique<NetworkActivityIndicatorController>(displayable, center, Dispatch::DispatchQueue::main());
};

// The count goes 1, 2, 1, and only the step from 0 to 1 queues a task. The dismiss after the first
// drain brings it to 0 and queues the second.
TEST_F(NetworkActivityIndicatorControllerTest, OnlyTheFirstShowAndTheLastDismissReachTheUpdateQueue) {
    show();
    show();
    dismiss();
    EXPECT_EQ(Dispatch::MainQueue::drain(), 1u);
    EXPECT_EQ(displayable->writes(), std::vector<bool>{true});
    dismiss();
    EXPECT_EQ(Dispatch::MainQueue::drain(), 1u);
    EXPECT_EQ(displayable->writes(), (std::vector<bool>{true, false}));
}

TEST_F(NetworkActivityIndicatorControllerTest, AnUnmatchedDismissIsIgnored) {
    dismiss();
    dismiss();
    EXPECT_EQ(Dispatch::MainQueue::drain(), 0u);
    EXPECT_TRUE(displayable->writes().empty());

    // The count stayed at 0: one show turns the indicator on.
    show();
    EXPECT_EQ(Dispatch::MainQueue::drain(), 1u);
    EXPECT_EQ(displayable->writes(), std::vector<bool>{true});
}

// The count is back at 0 before either task runs. Both tasks then write false, and the true that
// the first one was queued for never appears.
TEST_F(NetworkActivityIndicatorControllerTest, TasksApplyTheDecisionAsItIsWhenTheyRun) {
    show();
    dismiss();
    EXPECT_EQ(Dispatch::MainQueue::drain(), 2u);
    EXPECT_EQ(displayable->writes(), (std::vector<bool>{false, false}));
}

TEST_F(NetworkActivityIndicatorControllerTest, AReleasedControllerObservesNothingAndKeepsNothing) {
    show();
    controller.reset();
    // The queued task still runs, and the indicator stays on.
    EXPECT_EQ(Dispatch::MainQueue::drain(), 1u);
    EXPECT_EQ(displayable->writes(), std::vector<bool>{true});

    show();
    dismiss();
    EXPECT_EQ(Dispatch::MainQueue::drain(), 0u);
    EXPECT_EQ(displayable->writes(), std::vector<bool>{true});
    // Only the fixture still holds the displayable, so neither the controller nor a finished task
    // has kept a reference.
    EXPECT_EQ(displayable.use_count(), 1);
}

TEST_F(NetworkActivityIndicatorControllerTest, NotificationsFromManyThreadsBalanceToOff) {
    const Dispatch::DispatchQueue updateQueue("network-activity-test");
    // Replaces the fixture's controller, which stops observing when it is destroyed, so only the
    // one on the test's own queue handles the posts.
    controller = std::make_unique<NetworkActivityIndicatorController>(displayable, center, updateQueue);

    constexpr int threads = 8;
    constexpr int rounds = 500;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([this] {
            for (int i = 0; i < rounds; ++i) {
                show();
                // Rounds 0, 3, 6 and so on nest a second pair. That is 167 of the 500, so each
                // thread posts 667 shows and 667 dismisses. No thread dismisses more than it has
                // shown, so no dismiss is ignored and the count ends at 0.
                if (i % 3 == 0) show();
                dismiss();
                if (i % 3 == 0) dismiss();
            }
        });
    }
    // A reader on the side, as the host's UI would be.
    std::atomic<bool> done{false};
    std::thread reader([this, &done] {
        while (!done.load()) (void)displayable->isNetworkActivityIndicatorVisible();
    });
    for (auto& poster : posters) poster.join();
    // Set only after the posters are done, so the reader runs alongside all of their writes. It
    // must be joined before this function returns, since it uses done by reference.
    done.store(true);
    reader.join();

    // Waits for the tasks the posters queued. How many writes there are depends on how the threads
    // interleave, so only the last one is checked.
    updateQueue.sync([] {});
    // Stops the test on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(displayable->writes().empty());
    EXPECT_FALSE(displayable->writes().back());
    EXPECT_FALSE(displayable->isNetworkActivityIndicatorVisible());
}

} // namespace

/*
 * Checks camera access, photo library access and which URLs the Safari view controller opens,
 * using simulated devices and user answers. A typical access test sets a status and the answer the
 * user would give, makes the request, and waits on a future that the handler fulfils. It then
 * compares what the handler heard with the status stored afterwards; the two can differ for
 * photos. The simulated state is shared, so it is reset around each fixture test and again for
 * each case in the request tables.
 */
#include "Platform/UIKit/AVFoundation/AVCaptureDevice.hpp"
#include "Platform/UIKit/Photos/PHPhotoLibrary.hpp"
#include "Platform/UIKit/SafariServices/SFSafariViewController.hpp"
#include "Platform/UIKit/Testing/DeviceAccessTesting.hpp"

#include "Platform/Dispatch/MainQueue.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace {

using AVFoundation::AVAuthorizationStatus;
using AVFoundation::AVCaptureDevice;
using AVFoundation::AVCaptureDeviceType;
using AVFoundation::AVMediaType;
using Photos::PHAccessLevel;
using Photos::PHAuthorizationStatus;
using Photos::PHPhotoLibrary;
using Position = AVCaptureDevice::Position;

// What an asynchronous answer was and whether it came on the main thread.
template <class T>
struct Answer {
    T value;
    // Has to be recorded inside the handler, because the waiting test cannot tell afterwards which
    // thread ran it.
    bool onMainThread;
};

// Waits for the handler's answer, but gives up after ten seconds so that a lost answer fails the
// test instead of hanging it. The substitute says "on the main thread", which makes the callers'
// thread check fail too. ADD_FAILURE is used because GoogleTest's fatal assertions need a function
// returning void.
template <class T>
Answer<T> await(std::future<Answer<T>>& future) {
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "no answer";
        return {T{}, true};
    }
    return future.get();
}

class DeviceAccessTests : public ::testing::Test {
protected:
    // Resetting before as well as after protects a test from state left by code outside this
    // fixture.
    void SetUp() override { UIKit::Testing::resetDeviceAccess(); }
    void TearDown() override { UIKit::Testing::resetDeviceAccess(); }
};

TEST_F(DeviceAccessTests, NoCameraUntilATestRegistersOne) {
    const auto& wide = AVCaptureDeviceType::builtInWideAngleCamera();
    const auto& dual = AVCaptureDeviceType::builtInDualCamera();
    EXPECT_EQ(AVCaptureDevice::default_(wide, AVMediaType::video(), Position::back), nullptr);

    // Two cameras of the same type differ only in position, so the lookups below must return the
    // exact object registered for the position asked.
    auto back = UIKit::Testing::registerCaptureDevice(wide, Position::back);
    auto front = UIKit::Testing::registerCaptureDevice(wide, Position::front);
    EXPECT_EQ(AVCaptureDevice::default_(wide, AVMediaType::video(), Position::back), back);
    // Leaving out the media type matches a camera whatever it captures.
    EXPECT_EQ(AVCaptureDevice::default_(wide, std::nullopt, Position::front), front);
    // Another type, or a medium the camera does not capture, finds nothing.
    EXPECT_EQ(AVCaptureDevice::default_(dual, AVMediaType::video(), Position::back), nullptr);
    EXPECT_EQ(AVCaptureDevice::default_(wide, AVMediaType::audio(), Position::back), nullptr);
    EXPECT_EQ(back->deviceType(), wide);
    EXPECT_EQ(front->position(), Position::front);
}

// Only a request while nothing is decided asks the user; every request answers on a global
// queue, never inside the call.
TEST_F(DeviceAccessTests, CameraRequestsAnswerOnAGlobalQueueAsTheUserDecides) {
    // userGrants is what the simulated user would say, granted what the handler hears. They differ
    // once a status is settled: from denied, a user who would say yes still gives false, and from
    // authorized one who would say no still gives true.
    struct Case {
        AVAuthorizationStatus before;
        bool userGrants;
        bool granted;
        AVAuthorizationStatus after;
    };
    const std::vector<Case> cases = {
        {AVAuthorizationStatus::notDetermined, true, true, AVAuthorizationStatus::authorized},
        {AVAuthorizationStatus::notDetermined, false, false, AVAuthorizationStatus::denied},
        {AVAuthorizationStatus::authorized, false, true, AVAuthorizationStatus::authorized},
        {AVAuthorizationStatus::denied, true, false, AVAuthorizationStatus::denied},
        {AVAuthorizationStatus::restricted, true, false, AVAuthorizationStatus::restricted},
    };
    for (const Case& c : cases) {
        // The reset has to come first, as it would wipe the status and answer set next. It also
        // restarts the request count, which is why 1 is expected for each case.
        UIKit::Testing::resetDeviceAccess();
        UIKit::Testing::setCameraAuthorizationStatus(AVMediaType::video(), c.before);
        UIKit::Testing::setCameraAccessAnswer(AVMediaType::video(), c.userGrants);
        EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::video()), c.before);

        std::promise<Answer<bool>> promise;
        auto future = promise.get_future();
        AVCaptureDevice::requestAccess(AVMediaType::video(), [&](bool granted) {
            promise.set_value({granted, Dispatch::isMainThread()});
        });
        const Answer<bool> answer = await(future);
        // The printed number is the starting status, which helps to find the failing row.
        EXPECT_EQ(answer.value, c.granted) << static_cast<int>(c.before);
        EXPECT_FALSE(answer.onMainThread);
        EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::video()), c.after);
        // Requests are counted even when the status was already settled, so this is 1 in all five
        // cases and does not show whether the user was asked.
        EXPECT_EQ(UIKit::Testing::cameraAccessRequestCount(AVMediaType::video()), 1);
    }
    // Each medium has its own permission.
    EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::audio()), AVAuthorizationStatus::notDetermined);
    EXPECT_EQ(UIKit::Testing::cameraAccessRequestCount(AVMediaType::audio()), 0);
}

TEST_F(DeviceAccessTests, ConfigurationLockMayFail) {
    auto camera = UIKit::Testing::registerCaptureDevice(AVCaptureDeviceType::builtInWideAngleCamera(), Position::back);
    // A plain lock and unlock first shows that the flag follows both calls before a failure is
    // simulated.
    camera->lockForConfiguration();
    EXPECT_TRUE(UIKit::Testing::isLockedForConfiguration(*camera));
    camera->unlockForConfiguration();
    EXPECT_FALSE(UIKit::Testing::isLockedForConfiguration(*camera));

    const Foundation::NSError busy("AVFoundationErrorDomain", -11852);
    UIKit::Testing::setLockError(*camera, busy);
    try {
        camera->lockForConfiguration();
        // Reached only if no exception was thrown; without it a lock that silently succeeded would
        // be caught only by the last check.
        ADD_FAILURE() << "locking should have thrown";
    } catch (const Foundation::NSError& error) {
        EXPECT_EQ(error, busy);
    }
    // A lock that threw must not count as held, so no unlock is due after it.
    EXPECT_FALSE(UIKit::Testing::isLockedForConfiguration(*camera));
}

TEST_F(DeviceAccessTests, PhotoLibraryStatusesPerLevelAndTheSingleStatus) {
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(PHAccessLevel::addOnly), PHAuthorizationStatus::notDetermined);
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(), PHAuthorizationStatus::notDetermined);

    UIKit::Testing::setPhotoLibraryAuthorizationStatus(PHAccessLevel::addOnly, PHAuthorizationStatus::authorized);
    // The two levels get different values, so a mix-up between them would show in the checks
    // below.
    UIKit::Testing::setPhotoLibraryAuthorizationStatus(PHAccessLevel::readWrite, PHAuthorizationStatus::limited);
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(PHAccessLevel::addOnly), PHAuthorizationStatus::authorized);
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(PHAccessLevel::readWrite), PHAuthorizationStatus::limited);
    // The status without a level is read and write's, with limited access read as authorized.
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(), PHAuthorizationStatus::authorized);
    // Only limited is translated in the status without a level; restricted comes through as it is.
    UIKit::Testing::setPhotoLibraryAuthorizationStatus(PHAccessLevel::readWrite, PHAuthorizationStatus::restricted);
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(), PHAuthorizationStatus::restricted);
}

TEST_F(DeviceAccessTests, PhotoLibraryRequestsAnswerOnAGlobalQueue) {
    struct Case {
        // Empty means the request is made through the overload that takes no level.
        std::optional<PHAccessLevel> asked;
        PHAuthorizationStatus before;
        PHAuthorizationStatus userAnswer;
        // Differs from the stored status in one row: without a level, a limited answer is heard as
        // authorized while read and write is stored as limited.
        PHAuthorizationStatus heard;
        PHAuthorizationStatus after; // of the level asked (read and write without one)
    };
    using S = PHAuthorizationStatus;
    const std::vector<Case> cases = {
        {PHAccessLevel::readWrite, S::notDetermined, S::limited, S::limited, S::limited},
        {PHAccessLevel::addOnly, S::notDetermined, S::authorized, S::authorized, S::authorized},
        {PHAccessLevel::readWrite, S::notDetermined, S::denied, S::denied, S::denied},
        {PHAccessLevel::readWrite, S::restricted, S::authorized, S::restricted, S::restricted},
        {std::nullopt, S::notDetermined, S::limited, S::authorized, S::limited},
        {std::nullopt, S::denied, S::authorized, S::denied, S::denied},
    };
    for (const Case& c : cases) {
        UIKit::Testing::resetDeviceAccess();
        // A request without a level acts on read and write, so that is the level to prepare and to
        // check afterwards.
        const PHAccessLevel level = c.asked.value_or(PHAccessLevel::readWrite);
        UIKit::Testing::setPhotoLibraryAuthorizationStatus(level, c.before);
        UIKit::Testing::setPhotoLibraryAuthorizationAnswer(level, c.userAnswer);

        std::promise<Answer<PHAuthorizationStatus>> promise;
        auto future = promise.get_future();
        auto handler = [&](PHAuthorizationStatus status) { promise.set_value({status, Dispatch::isMainThread()}); };
        // One handler serves both overloads, so the cases differ only in how the request is made.
        if (c.asked) PHPhotoLibrary::requestAuthorization(*c.asked, handler);
        else PHPhotoLibrary::requestAuthorization(handler);
        const auto answer = await(future);
        EXPECT_EQ(answer.value, c.heard);
        EXPECT_FALSE(answer.onMainThread);
        EXPECT_EQ(PHPhotoLibrary::authorizationStatus(level), c.after);
        // The log keeps the request as it was made: an empty entry for the overload without a
        // level, not the read and write level it acts on. The reset at the top of the loop keeps
        // it to one entry.
        EXPECT_EQ(UIKit::Testing::photoLibraryAuthorizationRequests(), std::vector<std::optional<PHAccessLevel>>{c.asked});
    }
    // Asking for one level leaves the other undecided.
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(PHAccessLevel::addOnly), PHAuthorizationStatus::notDetermined);
}

// The scheme alone decides, and its case does not matter: "HTTPS" opens, while "httpx" does not
// although it begins with "http". Addresses without a scheme are refused even if they look like a
// web page.
TEST(SFSafariViewControllerTests, OnlyWebPagesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"http://example.com/", true}, Case{"https://example.com/recipes?q=1", true},
                          Case{"HTTPS://example.com/", true}, Case{"ftp://example.com/", false},
                          Case{"mailto:cook@example.com", false}, Case{"httpx://example.com", false},
                          Case{"//example.com/path", false}, Case{"example.com", false}}) {
        const auto url = Foundation::URL::fromString(c.url);
        // Every string must parse, so a refusal below comes from canOpenURL and not from a
        // malformed URL. Stopping here also avoids dereferencing an empty optional.
        ASSERT_TRUE(url.has_value()) << c.url;
        EXPECT_EQ(SafariServices::SFSafariViewController::canOpenURL(*url), c.opens) << c.url;
    }
}

} // namespace

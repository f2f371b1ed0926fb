/*
 * Checks the choice of cameras, the permission questions for camera and photo library, and the
 * locked configuration of a device. Each fixture test first sets up simulated devices, statuses
 * and user answers, then calls the app's helper and looks at the result and at the requests that
 * were made. That simulated state is shared by the whole process, so the teardown resets it. An
 * important part is when and where an answer arrives: at once on the caller's thread, later on the
 * main queue, or on a queue of the platform.
 */
#include "TesselAppBase/Main/Extensions/AVFoundation/AVCaptureDevice+Utils.hpp"
#include "TesselAppBase/Main/Extensions/Photos/PHPhotoLibrary+Compatibility.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"
#include "Platform/UIKit/Testing/DeviceAccessTesting.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

using AVFoundation::AVAuthorizationStatus;
using AVFoundation::AVCaptureDevicePosition;
using AVFoundation::AVCaptureDeviceType;
using AVFoundation::AVMediaType;
using Photos::PHAuthorizationStatus;
using Level = TesselAppBase::PHPhotoLibrary::Compatibility::PHAccessLevel;
using Compatibility = TesselAppBase::PHPhotoLibrary::Compatibility;

class DeviceAccessTest : public testing::Test {
protected:
    // Runs callbacks that are still queued before the state is reset, so that none of them reaches
    // into the next test.
    void TearDown() override {
        Dispatch::MainQueue::drain();
        UIKit::Testing::resetDeviceAccess();
    }
};

TEST_F(DeviceAccessTest, CamerasPreferTheDualCameraThenTheWideAngleOne) {
    // With no device registered the helpers return null, which callers have to expect.
    EXPECT_EQ(TesselAppBase::AVCaptureDevice::rearCamera(), nullptr);
    EXPECT_EQ(TesselAppBase::AVCaptureDevice::frontCamera(), nullptr);

    const auto rearWide = UIKit::Testing::registerCaptureDevice(AVCaptureDeviceType::builtInWideAngleCamera(),
                                                                AVCaptureDevicePosition::back);
    const auto frontWide = UIKit::Testing::registerCaptureDevice(AVCaptureDeviceType::builtInWideAngleCamera(),
                                                                 AVCaptureDevicePosition::front);
    // Another kind at the back is never chosen.
    UIKit::Testing::registerCaptureDevice(AVCaptureDeviceType::builtInTelephotoCamera(), AVCaptureDevicePosition::back);
    // The telephoto camera was registered last and still does not displace the wide-angle one.
    EXPECT_EQ(TesselAppBase::AVCaptureDevice::rearCamera(), rearWide);
    EXPECT_EQ(TesselAppBase::AVCaptureDevice::frontCamera(), frontWide);

    const auto rearDual =
        UIKit::Testing::registerCaptureDevice(AVCaptureDeviceType::builtInDualCamera(), AVCaptureDevicePosition::back);
    // The dual camera wins although it was registered after the wide-angle one, so the kind
    // decides and not the order. The front, which has no dual camera, keeps its choice.
    EXPECT_EQ(TesselAppBase::AVCaptureDevice::rearCamera(), rearDual);
    EXPECT_EQ(TesselAppBase::AVCaptureDevice::frontCamera(), frontWide);
}

TEST_F(DeviceAccessTest, CameraAuthorizationAnswersAtOnceUnlessTheUserIsAsked) {
    struct Case {
        AVAuthorizationStatus status;
        bool granted;
    };
    // The last status is a number without a named value; it has to count as a refusal and not as a
    // grant.
    for (const Case& c : {Case{AVAuthorizationStatus::authorized, true}, Case{AVAuthorizationStatus::denied, false},
                          Case{AVAuthorizationStatus::restricted, false},
                          Case{static_cast<AVAuthorizationStatus>(7), false}}) {
        UIKit::Testing::setCameraAuthorizationStatus(AVMediaType::video(), c.status);
        std::optional<bool> answer;
        std::thread::id answeredOn;
        // Capturing locals by reference works here because the callback runs before the call
        // returns.
        TesselAppBase::AVCaptureDevice::checkAndRequestAuthorization(AVMediaType::video(), [&](bool granted) {
            answer = granted;
            answeredOn = std::this_thread::get_id();
        });
        // Checked without draining the main queue, so an answer that was merely queued would fail.
        EXPECT_EQ(answer, std::optional<bool>(c.granted)) << int(c.status);
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
    }
    // None of these statuses may bring up the system's question.
    EXPECT_EQ(UIKit::Testing::cameraAccessRequestCount(AVMediaType::video()), 0);
}

TEST_F(DeviceAccessTest, AnUndecidedCameraAsksTheUserAndAnswersOnTheMainQueue) {
    for (bool grants : {true, false}) {
        // Starts each round undecided and with the request count at zero; otherwise the second
        // round would find the first answer and ask nobody.
        UIKit::Testing::resetDeviceAccess();
        UIKit::Testing::setCameraAccessAnswer(AVMediaType::video(), grants);
        std::optional<bool> answer;
        bool onMain = false;
        TesselAppBase::AVCaptureDevice::checkAndRequestAuthorization(AVMediaType::video(), [&](bool granted) {
            answer = granted;
            onMain = Dispatch::DispatchQueue::main().isCurrent();
        });
        EXPECT_EQ(answer, std::nullopt) << "not before the user answers";
        // The callback refers to locals of this round, so the round must not go on before it has
        // run. If no answer comes within the limit, the test ends here.
        ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return answer.has_value(); }, 10));
        EXPECT_EQ(answer, std::optional<bool>(grants));
        EXPECT_TRUE(onMain);
        EXPECT_EQ(UIKit::Testing::cameraAccessRequestCount(AVMediaType::video()), 1);
    }
}

TEST_F(DeviceAccessTest, ConfigureRunsTheBodyUnderTheLock) {
    const auto device = UIKit::Testing::registerCaptureDevice(AVCaptureDeviceType::builtInWideAngleCamera(),
                                                              AVCaptureDevicePosition::back);
    bool lockedInside = false;
    // The lock is taken before the body and released after it; the flag read inside and the check
    // afterwards show both halves.
    TesselAppBase::configure(*device, [&](AVFoundation::AVCaptureDevice& configured) {
        lockedInside = UIKit::Testing::isLockedForConfiguration(configured);
    });
    EXPECT_TRUE(lockedInside);
    EXPECT_FALSE(UIKit::Testing::isLockedForConfiguration(*device));

    // From here on the device refuses the lock. The platform's error has to reach the caller with
    // its code, and the body must not run on an unlocked device.
    UIKit::Testing::setLockError(*device, Foundation::NSError("AVFoundationErrorDomain", -11852));
    bool ran = false;
    try {
        TesselAppBase::configure(*device, [&](AVFoundation::AVCaptureDevice&) { ran = true; });
        // Reached only if nothing was thrown; without it, a swallowed error would pass unnoticed.
        ADD_FAILURE() << "a refused lock throws";
    } catch (const Foundation::NSError& error) {
        EXPECT_EQ(error.code(), -11852);
    }
    EXPECT_FALSE(ran);
}

TEST_F(DeviceAccessTest, PhotoLibraryUsesAccessLevelsFromVersion14Only) {
    // The two levels get different statuses, so the value returned tells which one was read.
    UIKit::Testing::setPhotoLibraryAuthorizationStatus(Photos::PHAccessLevel::addOnly, PHAuthorizationStatus::authorized);
    UIKit::Testing::setPhotoLibraryAuthorizationStatus(Photos::PHAccessLevel::readWrite, PHAuthorizationStatus::denied);
    {
        const Foundation::Testing::ScopedOperatingSystemVersion version({14, 0, 0});
        EXPECT_EQ(Compatibility::authorizationStatus(Level::addOnly), PHAuthorizationStatus::authorized);
        EXPECT_EQ(Compatibility::authorizationStatus(Level::readWrite), PHAuthorizationStatus::denied);
    }
    {
        const Foundation::Testing::ScopedOperatingSystemVersion version({13, 0, 0});
        // Before version 14 the level is ignored: asking for addOnly gives denied, the status of
        // readWrite, although addOnly itself is authorized.
        EXPECT_EQ(Compatibility::authorizationStatus(Level::addOnly), PHAuthorizationStatus::denied);
        EXPECT_EQ(Compatibility::authorizationStatus(Level::readWrite), PHAuthorizationStatus::denied);
    }
}

TEST_F(DeviceAccessTest, PhotoLibraryRequestsAnswerOnThePlatformsQueue) {
    // The answers differ by level as well, which later shows which question was put to the user.
    UIKit::Testing::setPhotoLibraryAuthorizationAnswer(Photos::PHAccessLevel::addOnly, PHAuthorizationStatus::limited);
    UIKit::Testing::setPhotoLibraryAuthorizationAnswer(Photos::PHAccessLevel::readWrite, PHAuthorizationStatus::authorized);
    // Atomic because the callbacks may run on another thread while this one waits.
    std::atomic<int> answers{0};
    std::atomic<bool> answeredOnMain{false};
    std::optional<PHAuthorizationStatus> addOnly;
    std::optional<PHAuthorizationStatus> legacy;
    {
        const Foundation::Testing::ScopedOperatingSystemVersion version({14, 0, 0});
        Compatibility::requestAuthorization(Level::addOnly, [&](PHAuthorizationStatus status) {
            addOnly = status;
            answeredOnMain = answeredOnMain || Dispatch::DispatchQueue::main().isCurrent();
            // Counted last: once the waiting thread sees the new count, the status and the flag
            // written before it can be read.
            ++answers;
        });
        // Waits inside the block, so that the simulated version stays in force until the answer is
        // there.
        ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return answers.load() == 1; }, 10));
    }
    {
        const Foundation::Testing::ScopedOperatingSystemVersion version({12, 0, 0});
        Compatibility::requestAuthorization(Level::addOnly, [&](PHAuthorizationStatus status) {
            legacy = status;
            answeredOnMain = answeredOnMain || Dispatch::DispatchQueue::main().isCurrent();
            ++answers;
        });
        ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return answers.load() == 2; }, 10));
    }
    EXPECT_EQ(addOnly, PHAuthorizationStatus::limited);
    // The request named addOnly, but on version 12 the answer is the one set for readWrite.
    EXPECT_EQ(legacy, PHAuthorizationStatus::authorized);
    // The helper does not move the answer to the main queue, so a caller that touches the
    // interface has to do that itself.
    EXPECT_FALSE(answeredOnMain.load());
    // The second request reached the platform with no level at all, which is the older form of the
    // question.
    EXPECT_EQ(UIKit::Testing::photoLibraryAuthorizationRequests(),
              (std::vector<std::optional<Photos::PHAccessLevel>>{Photos::PHAccessLevel::addOnly, std::nullopt}));
}

TEST(PhotoLibraryAccessTest, OnlyAuthorizedAndLimitedGrantAccess) {
    struct Case {
        PHAuthorizationStatus status;
        bool grants;
    };
    // Limited access counts as access, while an undecided status or an unnamed number does not.
    for (const Case& c : {Case{PHAuthorizationStatus::notDetermined, false}, Case{PHAuthorizationStatus::restricted, false},
                          Case{PHAuthorizationStatus::denied, false}, Case{PHAuthorizationStatus::authorized, true},
                          Case{PHAuthorizationStatus::limited, true}, Case{static_cast<PHAuthorizationStatus>(9), false}}) {
        EXPECT_EQ(TesselAppBase::grantsAccessToPhotosLibrary(c.status), c.grants) << int(c.status);
    }
}

} // namespace

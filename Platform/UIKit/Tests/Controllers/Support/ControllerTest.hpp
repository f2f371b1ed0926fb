#pragma once

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/RecordingController.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ControllerTesting {

// A manual clock and a shared log; controllers made by controller() write into it.
class ControllerTest : public testing::Test {
protected:
    void TearDown() override {
        pass(5);
        Dispatch::MainQueue::drain();
    }

    std::shared_ptr<RecordingController> controller(const std::string& name) {
        return UIKit::make<RecordingController>(name, log);
    }

    // Shows the controller as the root of a new key window, its callbacks cleared from the log.
    [[nodiscard]] std::shared_ptr<UIKit::UIWindow> show(const std::shared_ptr<UIKit::UIViewController>& root,
                                          CoreGraphics::CGSize size = {375, 667}) {
        auto window = UIKit::Testing::showInWindow(root, size);
        log->clear();
        return window;
    }

    // Lets time pass and runs what became due.
    void pass(double seconds) {
        clock.advance(seconds);
        Dispatch::MainQueue::drain();
    }

    // A completion that writes the word into the log.
    std::function<void()> note(const std::string& word) {
        return [log = log, word] { log->push_back(word); };
    }

    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

} // namespace ControllerTesting

#pragma once

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace UIKit::Testing {

// A view in a window, a manual clock and a log; every test starts with nothing recorded and
// leaves no completion queued.
class AnimationTest : public testing::Test {
protected:
    void SetUp() override {
        window = make<UIWindow>(CoreGraphics::CGRect{0, 0, 320, 480});
        view = make<UIView>(CoreGraphics::CGRect{0, 0, 100, 50});
        window->addSubview(view);
        Dispatch::MainQueue::drain();
        log.clear();
    }
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // Lets time pass and runs what became due, completions included.
    void pass(double seconds) {
        clock.advance(seconds);
        Dispatch::MainQueue::drain();
    }

    // A completion that writes what it hears.
    std::function<void(bool)> note() {
        return [this](bool finished) { heard.push_back(finished); };
    }

    Dispatch::Testing::ManualClock clock;
    AnimationLog log;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> view;
    std::vector<bool> heard;
};

} // namespace UIKit::Testing

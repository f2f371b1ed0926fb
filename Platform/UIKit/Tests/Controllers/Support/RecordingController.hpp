/*
 * Provides a view controller that turns its life-cycle callbacks into text lines in a log it
 * shares with others, so that a test can compare the order of calls across several controllers.
 * Alongside each line it stores whether it was being presented or dismissed, and optional hooks
 * let a test act inside a callback.
 */
#pragma once

#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinator.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ControllerTesting {

using Log = std::vector<std::string>;

// A controller that writes its life-cycle callbacks into a shared log as "<name>.<callback>",
// "(animated)" marking animated appearance callbacks.
class RecordingController : public UIKit::UIViewController {
public:
    // The log must not be null, since write() uses it unchecked. The name is only the prefix of
    // the lines; it does not set the title.
    RecordingController(std::string name, std::shared_ptr<Log> log) : name_(std::move(name)), log_(std::move(log)) {}

    void viewDidLoad() override { write("didLoad"); }
    void viewWillAppear(bool animated) override {
        write("willAppear", animated);
        // Runs after the entry is written, so lines caused by the hook follow "willAppear".
        if (onWillAppear) onWillAppear();
    }
    void viewDidAppear(bool animated) override { write("didAppear", animated); }
    void viewWillDisappear(bool animated) override { write("willDisappear", animated); }
    void viewDidDisappear(bool animated) override { write("didDisappear", animated); }
    void viewWillTransition(CoreGraphics::CGSize size,
                            const std::shared_ptr<UIKit::UIViewControllerTransitionCoordinator>& coordinator) override {
        // Sizes are cut to whole numbers in the text, giving for example "A.willTransition
        // 667x375"; transitionSizes keeps the exact values. A null coordinator is spelled out in
        // the line.
        write("willTransition " + std::to_string(static_cast<int>(size.width)) + "x" +
              std::to_string(static_cast<int>(size.height)) + (coordinator ? "" : " without coordinator"));
        transitionSizes.push_back(size);
        if (onWillTransition) onWillTransition(coordinator);
        // The base class comes last, so anything it sets off is logged after this controller's own
        // line.
        UIViewController::viewWillTransition(size, coordinator);
    }
    void viewDidLayoutSubviews() override {
        // Off unless a test asks for it, which keeps layout passes out of logs compared as a
        // whole.
        if (logsLayout) write("didLayout");
    }
    void traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>&) override { write("traitsChanged"); }

    // What isBeingDismissed / isBeingPresented read in each callback, in order.
    std::vector<bool> dismissingInCallbacks;
    // Grows together with dismissingInCallbacks, so one index names the same callback in both. It
    // counts this controller's lines only and does not match positions in a shared log.
    std::vector<bool> presentingInCallbacks;
    std::vector<CoreGraphics::CGSize> transitionSizes;
    std::function<void()> onWillAppear;
    // Receives the coordinator as it was passed in, which may be null.
    std::function<void(const std::shared_ptr<UIKit::UIViewControllerTransitionCoordinator>&)> onWillTransition;
    bool logsLayout = false;

private:
    // All the callbacks log through here, which keeps the line and the two flags in step. With
    // name "A", "willAppear" and true it writes "A.willAppear(animated)".
    void write(const std::string& what, bool animated = false) {
        log_->push_back(name_ + "." + what + (animated ? "(animated)" : ""));
        dismissingInCallbacks.push_back(isBeingDismissed());
        presentingInCallbacks.push_back(isBeingPresented());
    }

    std::string name_;
    std::shared_ptr<Log> log_;
};

} // namespace ControllerTesting

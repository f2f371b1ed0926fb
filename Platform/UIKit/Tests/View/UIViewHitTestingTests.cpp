#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIEvent.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using UIKit::UITouchPhase;
using UIKit::UITouchSet;
using UIKit::UIView;
using UIKit::UIWindow;
using UIKit::make;

std::shared_ptr<UIWindow> visibleWindow() {
    auto window = make<UIWindow>(CGRect{0, 0, 300, 300});
    window->makeKeyAndVisible();
    return window;
}

TEST(UIViewHitTestingTests, HiddenTransparentAndNonInteractiveViewsAreSkipped) {
    struct Case {
        const char* name;
        std::function<void(UIView&)> change;
        bool hitsFront;
    };
    const Case cases[] = {
        {"visible", [](UIView&) {}, true},
        {"hidden", [](UIView& v) { v.setHidden(true); }, false},
        {"alpha below 0.01", [](UIView& v) { v.setAlpha(0.009); }, false},
        {"alpha at 0.01", [](UIView& v) { v.setAlpha(0.01); }, true},
        {"interaction off", [](UIView& v) { v.setUserInteractionEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = visibleWindow();
        auto back = make<UIView>(CGRect{0, 0, 200, 200});
        auto front = make<UIView>(CGRect{50, 50, 100, 100});
        auto frontChild = make<UIView>(CGRect{0, 0, 50, 50});
        window->addSubview(back);
        window->addSubview(front);
        front->addSubview(frontChild);
        c.change(*front);
        // A skipped view takes its subviews with it; the point falls through to the view behind.
        EXPECT_EQ(window->hitTest({60, 60}, nullptr), c.hitsFront ? frontChild : back);
        EXPECT_EQ(window->hitTest({120, 120}, nullptr), c.hitsFront ? front : back);
    }
}

TEST(UIViewHitTestingTests, TheFrontMostViewWinsAndSubviewsOutsideTheBoundsAreMissed) {
    auto window = visibleWindow();
    auto parent = make<UIView>(CGRect{0, 0, 100, 100});
    auto first = make<UIView>(CGRect{0, 0, 100, 100});
    auto second = make<UIView>(CGRect{0, 0, 100, 100});
    auto outside = make<UIView>(CGRect{150, 0, 50, 50});
    window->addSubview(parent);
    parent->addSubview(first);
    parent->addSubview(second);
    parent->addSubview(outside);
    EXPECT_EQ(window->hitTest({10, 10}, nullptr), second);
    parent->bringSubviewToFront(first);
    EXPECT_EQ(window->hitTest({10, 10}, nullptr), first);
    // Outside its superview's bounds, so never reached (clipping or not).
    EXPECT_EQ(window->hitTest({160, 10}, nullptr), window);
    // The right and bottom edges are outside.
    EXPECT_EQ(window->hitTest({100, 50}, nullptr), window);
    EXPECT_EQ(window->hitTest({300, 50}, nullptr), nullptr);

    // Through a transform: a view scaled by 2 about its center covers twice its size.
    auto scaled = make<UIView>(CGRect{200, 200, 40, 40});
    window->addSubview(scaled);
    scaled->setTransform(CGAffineTransform::makeScale(2, 2));
    EXPECT_EQ(window->hitTest({195, 195}, nullptr), scaled);

    // A hidden window takes no touches.
    auto hiddenWindow = make<UIWindow>(CGRect{0, 0, 100, 100});
    EXPECT_EQ(hiddenWindow->hitTest({10, 10}, nullptr), nullptr);
}

// Records the touches it receives; passes them on when told to.
class TouchView : public UIView {
public:
    explicit TouchView(std::vector<std::string>& log, bool forward = false) : log_(log), forward_(forward) {}
    void touchesBegan(const UITouchSet& touches, const UIKit::UIEvent* event) override {
        record("began", touches, event);
        if (forward_) UIView::touchesBegan(touches, event);
    }
    void touchesMoved(const UITouchSet& touches, const UIKit::UIEvent* event) override {
        record("moved", touches, event);
        if (forward_) UIView::touchesMoved(touches, event);
    }
    void touchesEnded(const UITouchSet& touches, const UIKit::UIEvent* event) override {
        record("ended", touches, event);
        if (forward_) UIView::touchesEnded(touches, event);
    }
    void touchesCancelled(const UITouchSet& touches, const UIKit::UIEvent* event) override {
        record("cancelled", touches, event);
        if (forward_) UIView::touchesCancelled(touches, event);
    }

private:
    void record(const char* what, const UITouchSet& touches, const UIKit::UIEvent* event) {
        ASSERT_EQ(touches.size(), 1u);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->allTouches().size(), 1u);
        const CGPoint p = touches[0]->location(this);
        log_.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
    std::vector<std::string>& log_;
    bool forward_;
};

TEST(UIViewHitTestingTests, TouchesReachTheHitViewAndGoUpTheChain) {
    std::vector<std::string> parentLog, childLog;
    auto window = visibleWindow();
    auto parent = make<TouchView>(parentLog);
    parent->setFrame({100, 100, 100, 100});
    auto child = make<TouchView>(childLog, true);
    child->setFrame({10, 10, 50, 50});
    window->addSubview(parent);
    parent->addSubview(child);

    auto touch = UIKit::Testing::touchDown(*window, {120, 130});
    EXPECT_EQ(touch->view(), child);
    EXPECT_EQ(touch->window(), window);
    EXPECT_EQ(touch->phase(), UITouchPhase::began);
    // The hit view keeps the touch even when it moves out of it.
    UIKit::Testing::touchMove(*window, {250, 130});
    EXPECT_EQ(touch->previousLocation(nullptr), (CGPoint{120, 130}));
    UIKit::Testing::touchUp(*window, {250, 131});
    EXPECT_EQ(touch->phase(), UITouchPhase::ended);
    EXPECT_EQ(childLog, (std::vector<std::string>{"began 10,20", "moved 140,20", "ended 140,21"}));
    // The child forwards to its next responder, its superview, which sees its own coordinates.
    EXPECT_EQ(parentLog, (std::vector<std::string>{"began 20,30", "moved 150,30", "ended 150,31"}));

    // A tap on the parent outside the child; a touch down over an active one cancels that one.
    parentLog.clear();
    UIKit::Testing::tap(*window, {190, 190});
    EXPECT_EQ(parentLog, (std::vector<std::string>{"began 90,90", "ended 90,90"}));
    parentLog.clear();
    UIKit::Testing::touchDown(*window, {190, 190});
    UIKit::Testing::touchDown(*window, {191, 191});
    UIKit::Testing::touchCancel(*window);
    EXPECT_EQ(parentLog, (std::vector<std::string>{"began 90,90", "cancelled 90,90", "began 91,91", "cancelled 91,91"}));
    EXPECT_EQ(UIKit::Testing::activeTouch(*window), nullptr);

    // Moves and lifts without a touch down do nothing; a touch over nothing reaches no one.
    parentLog.clear();
    UIKit::Testing::touchMove(*window, {150, 150});
    UIKit::Testing::touchUp(*window, {150, 150});
    UIKit::Testing::tap(*window, {290, 290});
    EXPECT_TRUE(parentLog.empty());
}

} // namespace

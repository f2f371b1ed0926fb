/*
 * Checks a navigation controller that fills its own stack with screens supplied by its subclass.
 * The screens are asked for when the view loads, not at construction, and not if the stack was
 * filled beforehand. Later pops and layout passes must not trigger another request, which a
 * counter in the test flow reveals. Two further tests cover the answer on interruption and the
 * path of app actions to the responder above.
 */
#include "TesselAppBase/Main/Coordinators/NavigationCoordinator.hpp"

#include "TesselAppBase/Tests/Navigation/Support/NavigationTest.hpp"
#include "TesselAppBase/Tests/Navigation/Support/RecordingAppResponder.hpp"

#include <gtest/gtest.h>

namespace {

using Controllers = std::vector<std::shared_ptr<UIKit::UIViewController>>;

// A flow of two screens, counting how often it is asked for them.
class TwoScreenFlow : public TesselAppBase::NavigationCoordinator {
public:
    explicit TwoScreenFlow(Controllers initial, bool interruptable = true)
        : initial_(std::move(initial)), interruptable_(interruptable) {}

    Controllers instantiateInitialViewControllers() override {
        // Counted on every request, so a second filling shows even if it would leave the same
        // stack.
        ++asked;
        return initial_;
    }
    bool isInterruptable() const override { return interruptable_; }

    int asked = 0;

private:
    Controllers initial_;
    bool interruptable_;
};

class NavigationCoordinatorTests : public NavigationTesting::NavigationTest {};

TEST_F(NavigationCoordinatorTests, TheStackIsFilledOnceWhenTheViewLoads) {
    auto first = screen("A");
    auto second = screen("B", NavigationTesting::Style::clear);
    auto flow = UIKit::make<TwoScreenFlow>(Controllers{first, second});
    EXPECT_EQ(flow->asked, 0) << "nothing is made before the view loads";
    navigation = flow;
    window = UIKit::Testing::showInWindow(flow);
    EXPECT_EQ(flow->asked, 1);
    EXPECT_EQ(flow->viewControllers(), (Controllers{first, second}));
    EXPECT_EQ(flow->topViewController(), second);
    // The style is the one given to B, the screen on top after filling.
    EXPECT_EQ(backgrounds().at(0)->style(), NavigationTesting::Style::clear);

    // The pop leaves A alone in the stack. A further layout pass must not take the shorter stack
    // as a reason to fill it again.
    flow->popViewController(false);
    flow->view()->setNeedsLayout();
    flow->view()->layoutIfNeeded();
    EXPECT_EQ(flow->asked, 1) << "asked once only";
}

TEST_F(NavigationCoordinatorTests, AStackGivenBeforeLoadingStaysAndAnEmptyListLeavesItEmpty) {
    auto given = screen("given");
    auto flow = UIKit::make<TwoScreenFlow>(Controllers{screen("A")});
    // Filling the stack before the view loads takes precedence: the subclass is not asked, and
    // screen A never appears.
    flow->setViewControllers({given}, false);
    flow->loadViewIfNeeded();
    EXPECT_EQ(flow->asked, 0);
    EXPECT_EQ(flow->viewControllers(), Controllers{given});

    // The base class has no screens of its own to offer, and loading with none must leave an empty
    // stack rather than fail.
    auto empty = UIKit::make<TesselAppBase::NavigationCoordinator>();
    empty->loadViewIfNeeded();
    EXPECT_TRUE(empty->viewControllers().empty());
}

TEST_F(NavigationCoordinatorTests, InterruptabilityIsTheSubclasssAnswer) {
    auto base = UIKit::make<TesselAppBase::NavigationCoordinator>();
    auto pinned = UIKit::make<TwoScreenFlow>(Controllers{}, false);
    // Read through the interface, as a caller that does not know the concrete type would, so the
    // subclass's override has to be reached by virtual dispatch.
    const TesselAppBase::ViewCoordinatorInteruptable& asBase = *base;
    const TesselAppBase::ViewCoordinatorInteruptable& asPinned = *pinned;
    EXPECT_TRUE(asBase.isInterruptable());
    EXPECT_FALSE(asPinned.isInterruptable());
}

TEST_F(NavigationCoordinatorTests, AppActionsReachTheResponderAbove) {
    auto host = UIKit::make<NavigationTesting::RecordingAppResponder>();
    auto flow = UIKit::make<TwoScreenFlow>(Controllers{screen("A")});
    // The flow needs a parent that handles app actions; without one its calls would have nowhere
    // to go.
    host->embed(flow);
    window = UIKit::Testing::showInWindow(host);
    flow->showSavedRecipes();
    flow->startFlow(*Foundation::URL::fromString("https://example.com/recipes/1"));
    EXPECT_EQ(host->actions, (std::vector<std::string>{"showSavedRecipes", "startFlow https://example.com/recipes/1"}));
}

} // namespace

/*
 * Checks that a pager shows exactly one full-width page after it is pushed, after a drag and after
 * a rotation. A data source over five chapters supplies the neighbours, and the pages carry their
 * titles as labels. The tests find the visible chapters by reading those labels from the window,
 * so a label's frame stands for the frame of its page.
 */
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "TesselAppBase/Main/PageViewController/PageViewController.hpp"
#include "TesselAppBase/Main/PageViewController/PageViewControllerDataSource.hpp"
#include "TesselAppBase/Tests/Scenarios/ScenarioApp.hpp"

#include <gtest/gtest.h>

namespace {

using CoreGraphics::CGRect;
namespace Testing = UIKit::Testing;

// A page whose title spans its whole width, so that what shows of the page shows of the title.
class TitledPage final : public UIKit::UIViewController {
public:
    // The title has to be set before the view loads, because viewDidLoad() copies it into the
    // label once.
    explicit TitledPage(std::string title) { setTitle(std::move(title)); }
    void viewDidLoad() override {
        UIViewController::viewDidLoad();
        view()->setBackgroundColor(UIKit::UIColor::white());
        auto label = UIKit::make<UIKit::UILabel>();
        label->setText(title());
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        view()->addSubview(label);
        UIKit::NSLayoutConstraint::activate({label->leadingAnchor()->constraintEqualTo(view()->leadingAnchor()),
                                             label->trailingAnchor()->constraintEqualTo(view()->trailingAnchor()),
                                             label->centerYAnchor()->constraintEqualTo(view()->centerYAnchor())});
    }
};

class Chapters final : public TesselAppBase::PageViewControllerDataSource {
public:
    Chapters() {
        for (int i = 1; i <= 5; ++i) pages.push_back(UIKit::make<TitledPage>("Chapter " + std::to_string(i)));
    }
    std::shared_ptr<UIKit::UIViewController> pageViewControllerViewControllerBefore(
        TesselAppBase::PageViewController&, const std::shared_ptr<UIKit::UIViewController>& page) override {
        // Pages are matched by pointer, so the pager must ask with the same objects that pages
        // holds. Null means no neighbour, both for the first page and for a page not in the list.
        const auto at = std::find(pages.begin(), pages.end(), page);
        return at == pages.end() || at == pages.begin() ? nullptr : *std::prev(at);
    }
    std::shared_ptr<UIKit::UIViewController> pageViewControllerViewControllerAfter(
        TesselAppBase::PageViewController&, const std::shared_ptr<UIKit::UIViewController>& page) override {
        const auto at = std::find(pages.begin(), pages.end(), page);
        // The test for an unknown page has to come first, since std::next() on end() is undefined.
        // Chapter 3 gives Chapter 4, and Chapter 5 gives null.
        return at == pages.end() || std::next(at) == pages.end() ? nullptr : *std::next(at);
    }
    std::vector<std::shared_ptr<UIKit::UIViewController>> pages;
};

class PagingScenarios : public Scenarios::ScenarioApp {
protected:
    // The chapters that show, each with its on-screen frame.
    std::vector<UIKit::Testing::VisibleText> chaptersShown() const {
        std::vector<UIKit::Testing::VisibleText> found;
        for (auto& text : Testing::visibleTexts(*window)) {
            if (text.text.starts_with("Chapter ")) found.push_back(std::move(text));
        }
        return found;
    }

    void expectOnlyChapter(const std::string& title, CoreGraphics::CGFloat width, const char* when) {
        const auto found = chaptersShown();
        // A pager stopped between two pages would show two titles and fail here. The check also
        // guards the found[0] reads below, because ASSERT leaves the method.
        ASSERT_EQ(found.size(), 1u) << when << ": " << (found.empty() ? "none" : found[0].text + " and more");
        EXPECT_EQ(found[0].text, title) << when;
        EXPECT_NEAR(found[0].frame.origin.x, 0, 0.5) << when;
        EXPECT_NEAR(found[0].frame.size.width, width, 0.5) << when;
    }

    std::shared_ptr<Chapters> chapters = std::make_shared<Chapters>();
};

TEST_F(PagingScenarios, APagerPushedAfterItsPageWasSetShowsOnePageADragTurnsOneARotationKeepsIt) {
    launch();
    auto pager = UIKit::make<TesselAppBase::PageViewController>();
    pager->setTitle("Chapters");
    pager->setDataSource(chapters);
    // Index 2 is Chapter 3, which has a neighbour on both sides. The page is set before the push,
    // while the pager is not yet on screen.
    pager->setViewController(chapters->pages[2], TesselAppBase::PageViewController::NavigationDirection::forward, false);
    recipesTab->pushViewController(pager, true);
    pass(UIKit::UINavigationController::transitionDuration + 0.5);
    expectOnlyChapter("Chapter 3", portrait.width, "pushed");

    // The finger moves 240 points to the left, 64 percent of the 375-point page, which should turn
    // one page forward.
    Testing::pan(*window, {300, 400}, {60, 400}, 12, 0.2, clock);
    // 120 steps of 1/60 s make two seconds. Going in small steps lets the main queue and the
    // layout run after each one, instead of once after a single jump.
    for (int step = 0; step < 120; ++step) pass(1.0 / 60);
    expectOnlyChapter("Chapter 4", portrait.width, "dragged");

    Testing::setSize(*window, landscape);
    pass(1);
    expectOnlyChapter("Chapter 4", landscape.width, "rotated");
}

} // namespace

#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/ScrollView/UIScrollViewDelegate.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace UIKit {
class UIScrollView;
class UIStackView;
class UIView;
} // namespace UIKit

namespace TesselAppBase {

class PageViewControllerDataSource;
class PageViewControllerDelegate;

// A container that shows one page (a child controller) at a time on a horizontally paging
// scroll view and lets the user swipe to the neighbours its data source supplies. At most three
// pages are held: the page the window is built around and its two neighbours. While the user
// drags, the window is recentred once the visible area passes the middle of a neighbour, and the
// delegate hears the progress between the two pages in view. Made with UIKit::make<>(); main
// thread only.
class PageViewController final : public UIKit::UIViewController, public UIKit::UIScrollViewDelegate {
public:
    enum class NavigationDirection { forward, reverse };

    // The length of an animated change of page.
    static constexpr double transitionDuration = 0.25;

    PageViewController();
    ~PageViewController() override;

    std::shared_ptr<PageViewControllerDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<PageViewControllerDataSource> dataSource) { dataSource_ = std::move(dataSource); }
    std::shared_ptr<PageViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<PageViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    // The held page under the top-left corner of the visible area; none without one.
    std::shared_ptr<UIKit::UIViewController> currentViewController() const;

    // Shows the page (none empties the container) and asks the data source for its neighbours
    // again. Ignored, the completion never called, while the user drags or the content
    // decelerates; the completion is not called for no page either.
    void setViewController(const std::shared_ptr<UIKit::UIViewController>& viewController,
                           NavigationDirection direction, bool animated,
                           std::function<void(bool)> completion = nullptr);
    // Asks the data source again for the neighbours of the page in view.
    void updateDatasource();

    void viewDidLoad() override;
    // Laid out at a new width while no drag or animated change runs: the page in view before is
    // moved onto the new page grid, whole.
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void viewWillTransition(CoreGraphics::CGSize size,
                            const std::shared_ptr<UIKit::UIViewControllerTransitionCoordinator>& coordinator) override;

    void scrollViewWillBeginDragging(UIKit::UIScrollView& scrollView) override;
    void scrollViewDidScroll(UIKit::UIScrollView& scrollView) override;

private:
    using Page = std::shared_ptr<UIKit::UIViewController>;

    // A window of pages: the page it is built around and its neighbours.
    struct Snapshot {
        Page before;
        Page current;
        Page after;

        // The present pages in the order before, current, after.
        struct Pages {
            std::array<const Page*, 3> pages{};
            size_t count = 0;
            const Page* const* begin() const { return pages.data(); }
            const Page* const* end() const { return pages.data() + count; }
        };
        Pages viewControllers() const;

        bool operator==(const Snapshot&) const = default;
    };

    const std::shared_ptr<UIKit::UIScrollView>& scrollView();
    bool isUserScrolling() const;
    bool isRTL() const;
    CoreGraphics::CGPoint silentContentOffset() const;
    void setSilentContentOffset(CoreGraphics::CGPoint offset);
    // The first held page whose frame contains the point, in the order before, current, after.
    Page pageContaining(CoreGraphics::CGPoint point) const;

    // Neighbour lookup through the one-entry memo of each side.
    Page viewControllerBefore(const Page& page);
    Page viewControllerAfter(const Page& page);
    void clearPrefetchedSnapshots();

    Snapshot createNewSnapshot(const Page& page);
    void arrangeViewControllers(const Page& page);
    void setSnapshot(std::optional<Snapshot> snapshot);
    void cleanScrollView(const Snapshot& old);
    void addViewControllers(const Snapshot& snapshot);
    void addChildContentController(const Page& page);
    void addArrangedContentView(const std::shared_ptr<UIKit::UIView>& view);

    std::vector<std::shared_ptr<UIKit::UIView>> sortedContentViews() const;
    void alignToPageGridAfterWidthChange();
    void scrollToCurrentViewController(std::optional<size_t> index);
    void scrollToViewIfPossible(const std::shared_ptr<UIKit::UIView>& view);
    void performTransitionTo(const Page& page, NavigationDirection direction, std::function<void(bool)> completion);

    void addComponents();
    void layoutComponents();

    // Drag tracking.
    CoreGraphics::CGFloat scrollDirection() const;
    bool hasReachedMiddleOfLeftView(const UIKit::UIView& view) const;
    bool hasReachedMiddleOfRightView(const UIKit::UIView& view) const;
    bool hasReachedMiddleOfLeadingView(const UIKit::UIView& view) const;
    bool hasReachedMiddleOfTrailingView(const UIKit::UIView& view) const;
    void delegateScrollingProgress();

    std::weak_ptr<PageViewControllerDataSource> dataSource_;
    std::weak_ptr<PageViewControllerDelegate> delegate_;
    std::optional<Snapshot> snapshot_;
    std::optional<Snapshot> prefetchedBefore_;
    std::optional<Snapshot> prefetchedAfter_;
    CoreGraphics::CGPoint beginDragging_;
    // The width whose page grid the content offset was last put on; 0 before any.
    CoreGraphics::CGFloat alignedWidth_ = 0;
    bool isAnimatingChange_ = false;
    std::shared_ptr<UIKit::UIScrollView> scrollView_;
    std::shared_ptr<UIKit::UIStackView> contentStackView_;
};

} // namespace TesselAppBase

/*
 * Shows pages side by side in a paging scroll view while holding at most three of them: a current
 * page and its neighbours. The window is a Snapshot; setSnapshot() swaps the child controllers and
 * their views to match it. While the user scrolls, scrollViewDidScroll() rebuilds the window
 * around a neighbour once that page is more than half in view, then shifts the offset so that the
 * picture stays still, and reports progress to the delegate. Changes made by code go through
 * setViewController(). Rebuilding a window does not place the offset, so each path that rebuilds
 * one positions it afterwards.
 */
#include "TesselAppBase/Main/PageViewController/PageViewController.hpp"

#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinator.hpp"
#include "Platform/UIKit/Gestures/UIPanGestureRecognizer.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/StackView/UIStackView.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/NSLayoutConstraint+Edges.hpp"
#include "TesselAppBase/Main/PageViewController/PageViewControllerDataSource.hpp"
#include "TesselAppBase/Main/PageViewController/PageViewControllerDelegate.hpp"

#include <algorithm>
#include <cmath>

namespace TesselAppBase {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

namespace {

// A width the remainder arithmetic can divide by.
bool isUsableWidth(CGFloat width) { return std::isfinite(width) && width > 0; }

} // namespace

// Missing neighbours are skipped, so the first count entries are filled, in the order before,
// current, after. The entries point into this snapshot and are valid only while it lives and is
// not reassigned.
PageViewController::Snapshot::Pages PageViewController::Snapshot::viewControllers() const {
    Pages result;
    for (const Page* page : {&before, &current, &after}) {
        if (*page) result.pages[result.count++] = page;
    }
    return result;
}

PageViewController::PageViewController() : contentStackView_(UIKit::make<UIKit::UIStackView>()) {
    contentStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

PageViewController::~PageViewController() = default;

// MARK: View set-up

const std::shared_ptr<UIKit::UIScrollView>& PageViewController::scrollView() {
    // Built on first use and not in the constructor, because shared_from_this() needs a shared_ptr
    // that already owns the controller.
    if (!scrollView_) {
        scrollView_ = UIKit::make<UIKit::UIScrollView>();
        scrollView_->setPagingEnabled(true);
        scrollView_->setAlwaysBounceHorizontal(true);
        scrollView_->setShowsHorizontalScrollIndicator(false);
        scrollView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        const std::shared_ptr<PageViewController> self = std::static_pointer_cast<PageViewController>(shared_from_this());
        scrollView_->setDelegate(std::static_pointer_cast<UIKit::UIScrollViewDelegate>(self));
    }
    return scrollView_;
}

void PageViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The views have to be in one hierarchy before layoutComponents() activates constraints
    // between them.
    addComponents();
    layoutComponents();
}

void PageViewController::addComponents() {
    scrollView()->addSubview(contentStackView_);
    view()->addSubview(scrollView());
}

void PageViewController::layoutComponents() {
    const auto& root = view();
    const auto& scroll = scrollView();
    const auto content = scroll->contentLayoutGuide();
    UIKit::NSLayoutConstraint::activate(edgeConstraints(*scroll, *root));
    // Pinning the row to the content guide lets its width set the scrollable width: three pages of
    // 390 points give 1170.
    UIKit::NSLayoutConstraint::activate(edgeConstraints(*contentStackView_, *content));
}

void PageViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    alignToPageGridAfterWidthChange();
}

void PageViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    const auto navigation = navigationController();
    if (!navigation) return;
    // The edge swipe back wins over paging.
    if (const auto pop = navigation->interactivePopGestureRecognizer()) scrollView()->panGestureRecognizer()->require(pop);
}

void PageViewController::viewWillTransition(
    CoreGraphics::CGSize size, const std::shared_ptr<UIKit::UIViewControllerTransitionCoordinator>& coordinator) {
    // The held pages hear of the change as children of any container do.
    UIViewController::viewWillTransition(size, coordinator);
    view()->setNeedsLayout();
    // The page in view is noted by its place from the left while the old frames still hold. With
    // pages 390 wide and an offset of 390 the second page matches, index 1, since a frame does not
    // contain its right edge. At a new width of 844 the offset becomes 844.
    std::optional<size_t> index;
    const CGPoint offset = scrollView()->contentOffset();
    const auto views = sortedContentViews();
    for (size_t i = 0; i < views.size(); ++i) {
        if (views[i]->frame().contains(offset)) {
            index = i;
            break;
        }
    }
    if (!coordinator) return;
    const std::shared_ptr<PageViewController> self = std::static_pointer_cast<PageViewController>(shared_from_this());
    coordinator->animate(
        [self, index](UIKit::UIViewControllerTransitionCoordinator::Context) {
            // The pages must have their new frames before the offset is set. With no index,
            // scrollToCurrentViewController() falls back to the window's current page.
            self->view()->layoutIfNeeded();
            self->scrollToCurrentViewController(index);
        },
        nullptr);
}

// MARK: State

bool PageViewController::isUserScrolling() const {
    // Reads the field and not scrollView(), so that asking does not create the scroll view.
    return scrollView_ && (scrollView_->isDragging() || scrollView_->isDecelerating());
}

bool PageViewController::isRTL() const {
    // viewIfLoaded() keeps the question from loading the view; until it is loaded the unspecified
    // attribute is used.
    const auto& root = viewIfLoaded();
    const auto attribute = root ? root->semanticContentAttribute() : UIKit::UISemanticContentAttribute::unspecified;
    return UIKit::UIView::userInterfaceLayoutDirection(attribute) == UIKit::UIUserInterfaceLayoutDirection::rightToLeft;
}

CGPoint PageViewController::silentContentOffset() const { return scrollView_ ? scrollView_->contentOffset() : CGPoint{}; }

void PageViewController::setSilentContentOffset(CGPoint offset) {
    const auto& scroll = scrollView();
    // A scroll view's offset is the origin of its bounds, so this moves the content at once,
    // without animation, and keeps the size.
    scroll->setBounds({offset, scroll->bounds().size});
}

// The point is in content coordinates, which the page frames share because the row fills the
// content area. Gives null for a point outside the held pages.
PageViewController::Page PageViewController::pageContaining(CGPoint point) const {
    if (!snapshot_) return nullptr;
    for (const Page* page : snapshot_->viewControllers()) {
        const auto& view = (*page)->viewIfLoaded();
        if (view && view->frame().contains(point)) return *page;
    }
    return nullptr;
}

// The page under the left edge of the visible area, which need not be the window's current page:
// with pages 390 wide and an offset of 200 it is still the first. Null when the offset is
// negative, as in a bounce before the first page.
std::shared_ptr<UIKit::UIViewController> PageViewController::currentViewController() const {
    return pageContaining(silentContentOffset());
}

// MARK: Neighbour lookup

PageViewController::Page PageViewController::viewControllerBefore(const Page& page) {
    // One answer is remembered, for the page asked about last, so the repeated calls during a
    // scroll do not reach the data source each time. A null answer is remembered as well, until
    // another page is asked about or clearPrefetchedSnapshots() runs.
    if (prefetchedBefore_ && prefetchedBefore_->current == page) return prefetchedBefore_->before;
    const auto source = dataSource();
    Page answer = source ? source->pageViewControllerViewControllerBefore(*this, page) : nullptr;
    prefetchedBefore_ = Snapshot{answer, page, nullptr};
    return answer;
}

PageViewController::Page PageViewController::viewControllerAfter(const Page& page) {
    if (prefetchedAfter_ && prefetchedAfter_->current == page) return prefetchedAfter_->after;
    const auto source = dataSource();
    Page answer = source ? source->pageViewControllerViewControllerAfter(*this, page) : nullptr;
    prefetchedAfter_ = Snapshot{nullptr, page, answer};
    return answer;
}

void PageViewController::clearPrefetchedSnapshots() {
    prefetchedBefore_.reset();
    prefetchedAfter_.reset();
}

// MARK: Page window

PageViewController::Snapshot PageViewController::createNewSnapshot(const Page& page) {
    Snapshot result;
    // A step to a neighbour keeps the page being left as the other neighbour and asks only for the
    // far side. From the window A, B, C a step to C gives B, C and whatever follows C; other pages
    // have both sides looked up.
    if (snapshot_ && snapshot_->before == page) {
        result = {viewControllerBefore(page), page, snapshot_->current};
    } else if (snapshot_ && snapshot_->after == page) {
        result = {snapshot_->current, page, viewControllerAfter(page)};
    } else {
        Page before = viewControllerBefore(page);
        result = {std::move(before), page, viewControllerAfter(page)};
    }
    // A controller can stand in one place only: a data source that answers a page already in the
    // window gives no neighbour on that side.
    if (result.before == result.current) result.before = nullptr;
    // With two pages that follow each other in a circle, A would have B on both sides; B stays
    // before it and the after side is left empty.
    if (result.after == result.current || result.after == result.before) result.after = nullptr;
    return result;
}

void PageViewController::arrangeViewControllers(const Page& page) { setSnapshot(createNewSnapshot(page)); }

void PageViewController::setSnapshot(std::optional<Snapshot> snapshot) {
    // An equal window leaves the views alone. Otherwise a page that belongs to both windows is
    // taken out and added again, which can change its frame, so positions read earlier no longer
    // hold.
    if (snapshot == snapshot_) return;
    const std::optional<Snapshot> old = std::move(snapshot_);
    snapshot_ = std::move(snapshot);
    cleanScrollView(old.value_or(Snapshot{}));
    if (snapshot_) addViewControllers(*snapshot_);
}

void PageViewController::cleanScrollView(const Snapshot& old) {
    // UIKit's order for removing a child: announce the move, take the view out, then drop the
    // parent link. A page whose view was never loaded is not made to load it.
    for (const Page* page : old.viewControllers()) {
        (*page)->willMove(nullptr);
        if (const auto& view = (*page)->viewIfLoaded()) view->removeFromSuperview();
        (*page)->removeFromParent();
    }
    // Copied: removing a view changes the arrangement.
    const std::vector<std::shared_ptr<UIKit::UIView>> arranged = contentStackView_->arrangedSubviews();
    for (const auto& view : arranged) view->removeFromSuperview();
}

void PageViewController::addViewControllers(const Snapshot& snapshot) {
    for (const Page* page : snapshot.viewControllers()) addChildContentController(*page);
    const auto& scroll = scrollView();
    scroll->setNeedsLayout();
    // Layout is forced here because the callers read page frames right afterwards to place the
    // offset.
    scroll->layoutIfNeeded();
}

void PageViewController::addChildContentController(const Page& page) {
    // The counterpart of cleanScrollView(): parent link first, then the view, and didMove() last,
    // once the view is in the row.
    addChild(page);
    const auto& view = page->view();
    view->setFrame({view->frame().origin, scrollView()->frame().size});
    addArrangedContentView(view);
    page->didMove(std::static_pointer_cast<UIKit::UIViewController>(shared_from_this()));
}

void PageViewController::addArrangedContentView(const std::shared_ptr<UIKit::UIView>& view) {
    contentStackView_->addArrangedSubview(view);
    const auto frame = scrollView()->frameLayoutGuide();
    // The frame guide is the visible area and not the content, so each page is exactly one paging
    // step wide.
    UIKit::NSLayoutConstraint::activate({
        view->widthAnchor()->constraintEqualTo(frame->widthAnchor()),
        view->heightAnchor()->constraintEqualTo(frame->heightAnchor()),
    });
}

// MARK: Positioning

std::vector<std::shared_ptr<UIKit::UIView>> PageViewController::sortedContentViews() const {
    // Sorted by position because the arrangement runs from leading to trailing: in a right-to-left
    // layout the before page stands on the right. An index into this result times the page width
    // is therefore an offset in both layouts.
    std::vector<std::shared_ptr<UIKit::UIView>> views = contentStackView_->arrangedSubviews();
    std::stable_sort(views.begin(), views.end(),
                     [](const auto& a, const auto& b) { return a->frame().minX() < b->frame().minX(); });
    return views;
}

void PageViewController::scrollToCurrentViewController(std::optional<size_t> index) {
    // A given index wins; otherwise the window's current page is looked up in the row. If neither
    // yields a place, the offset and alignedWidth_ stay as they are.
    if (!index && snapshot_) {
        const auto& currentView = snapshot_->current->viewIfLoaded();
        const auto views = sortedContentViews();
        const auto found = std::find(views.begin(), views.end(), currentView);
        if (currentView && found != views.end()) index = static_cast<size_t>(found - views.begin());
    }
    if (!index) return;
    const CGFloat width = view()->frame().size.width;
    // In the window A, B, C with pages 390 wide, B has index 1 and the offset becomes 390.
    setSilentContentOffset({width * static_cast<CGFloat>(*index), silentContentOffset().y});
    alignedWidth_ = width;
}

void PageViewController::alignToPageGridAfterWidthChange() {
    const CGFloat width = view()->frame().size.width;
    if (width == alignedWidth_) return;
    // A drag ends on the scroll view's own grid; an animated change puts the offset on it when it ends.
    if (isUserScrolling() || isAnimatingChange_) {
        alignedWidth_ = width;
        return;
    }
    // The pages take the new width first, so that their order along the row is known.
    scrollView()->layoutIfNeeded();
    std::optional<size_t> index;
    const size_t count = contentStackView_->arrangedSubviews().size();
    if (isUsableWidth(alignedWidth_) && count > 0) {
        // The offset is turned into a page number on the old grid: 390 on a width of 390 gives 1,
        // which is 844 on a width of 844. Clamping comes before the conversion, because a bounce
        // can make the number negative and size_t cannot hold that.
        const CGFloat position = std::round(silentContentOffset().x / alignedWidth_);
        index = static_cast<size_t>(std::clamp(position, CGFloat{0}, static_cast<CGFloat>(count - 1)));
    }
    // Without an earlier grid the page the window is built around is the one in view.
    scrollToCurrentViewController(index);
    // Recorded even when no page could be found, so the next layout pass at this width returns
    // early.
    alignedWidth_ = width;
}

void PageViewController::scrollToViewIfPossible(const std::shared_ptr<UIKit::UIView>& view) {
    if (!view) return;
    const auto& scroll = scrollView();
    const CGFloat width = scroll->frame().size.width;
    // Without a width there is no page grid to keep the picture on.
    if (!isUsableWidth(width)) return;
    const CGPoint offset = scroll->contentOffset();
    // The distance scrolled into the page is kept while the page's place changes. At offset 600
    // with width 390, B in the window A, B, C is scrolled by 210; once the window is B, C, D it
    // starts at 0, so the new offset is 210 and the picture does not move.
    const CGFloat remainder = std::fmod(offset.x, width);
    setSilentContentOffset({view->frame().minX() + remainder, offset.y});
}

// MARK: Changing the page

void PageViewController::setViewController(const std::shared_ptr<UIKit::UIViewController>& viewController,
                                           NavigationDirection direction, bool animated,
                                           std::function<void(bool)> completion) {
    // A call made while the user drags or the scroll view decelerates is dropped: the page stays
    // and the completion is not called.
    if (isUserScrolling()) return;
    // The page row lives in the container's view.
    loadViewIfNeeded();
    clearPrefetchedSnapshots();
    if (!viewController) {
        // Null empties the window and also returns without calling the completion.
        setSnapshot(std::nullopt);
        return;
    }
    if (animated && viewController != currentViewController()) {
        // The callback holds the container weakly but the page strongly. The caller's completion
        // runs even when the container is gone by then.
        std::weak_ptr<UIKit::UIResponder> weak = weak_from_this();
        performTransitionTo(viewController, direction,
                            [weak, viewController, completion = std::move(completion)](bool finished) {
                                if (const auto self = std::static_pointer_cast<PageViewController>(weak.lock())) {
                                    self->arrangeViewControllers(viewController);
                                    self->scrollToCurrentViewController(std::nullopt);
                                }
                                if (completion) completion(finished);
                            });
        return;
    }
    arrangeViewControllers(viewController);
    scrollToCurrentViewController(std::nullopt);
    if (completion) completion(true);
}

void PageViewController::performTransitionTo(const Page& page, NavigationDirection direction,
                                             std::function<void(bool)> completion) {
    const auto& scroll = scrollView();
    // Held by value, since setSnapshot() below replaces the window this page came from.
    if (const Page current = currentViewController()) {
        // A temporary window of two pages, without asking the data source, puts the target next to
        // the page in view even when they are not neighbours. In a left-to-right layout a forward
        // change with width 390 has the old page at 0 and the target at 390.
        if (direction == NavigationDirection::reverse) {
            setSnapshot(Snapshot{nullptr, page, current});
        } else {
            setSnapshot(Snapshot{current, page, nullptr});
        }
        // The old page may have a new place in the row; starting from it avoids a visible jump
        // before the animation.
        setSilentContentOffset({current->view()->frame().minX(), silentContentOffset().y});
    } else {
        setSnapshot(Snapshot{nullptr, page, nullptr});
        // With no page in view the target stands alone at 0 and the offset starts one page away:
        // at -390 for forward, so it enters from the right, and at 390 for reverse, so it enters
        // from the left.
        const CGFloat width = scroll->frame().size.width;
        setSilentContentOffset(
            {direction == NavigationDirection::reverse ? width : -width, silentContentOffset().y});
    }
    const std::shared_ptr<PageViewController> self = std::static_pointer_cast<PageViewController>(shared_from_this());
    std::weak_ptr<UIKit::UIResponder> weak = self;
    // While this is set, alignToPageGridAfterWidthChange() notes a new width but leaves the offset
    // to the animation.
    isAnimatingChange_ = true;
    UIKit::UIView::animate(
        transitionDuration, 0, {},
        [self, page] { self->scrollView()->scrollRectToVisible(page->view()->frame(), false); },
        [weak, completion = std::move(completion)](bool finished) {
            if (const auto strong = std::static_pointer_cast<PageViewController>(weak.lock())) {
                strong->isAnimatingChange_ = false;
                // The two-page window is taken down before the completion, in which
                // setViewController() builds the full one.
                strong->setSnapshot(std::nullopt);
            }
            if (completion) completion(finished);
        });
}

void PageViewController::updateDatasource() {
    clearPrefetchedSnapshots();
    // The page in view becomes the centre of the new window, and its partial scroll is kept. With
    // no page in view only the remembered answers are dropped.
    const Page current = currentViewController();
    if (!current) return;
    arrangeViewControllers(current);
    scrollToViewIfPossible(current->view());
    // The offset may just have jumped to the new row, so a drag in progress needs a start measured
    // on it.
    if (scrollView()->isDragging()) beginDragging_ = scrollView()->contentOffset();
}

// MARK: Drag tracking

void PageViewController::scrollViewWillBeginDragging(UIKit::UIScrollView& scrollView) {
    beginDragging_ = scrollView.contentOffset();
}

CGFloat PageViewController::scrollDirection() const {
    // Negative means towards the before page and positive towards the after page in both layouts.
    // Left to right, a drag from 390 to 300 gives -90; right to left the same move gives 90.
    const CGFloat direction = silentContentOffset().x - beginDragging_.x;
    return isRTL() ? -direction : direction;
}

bool PageViewController::hasReachedMiddleOfLeftView(const UIKit::UIView& view) const {
    // True once more than half of a page on the left shows: for a page from 0 to 390 the middle is
    // 195, so an offset of 180 passes.
    return view.frame().midX() > silentContentOffset().x;
}

bool PageViewController::hasReachedMiddleOfRightView(const UIKit::UIView& view) const {
    const CGFloat width = scrollView_ ? scrollView_->frame().size.width : 0;
    // The mirrored test for a page on the right: one starting at 780 with width 390 passes beyond
    // 585, when more than half of it is visible.
    return silentContentOffset().x > view.frame().minX() + width / -2;
}

bool PageViewController::hasReachedMiddleOfLeadingView(const UIKit::UIView& view) const {
    return isRTL() ? hasReachedMiddleOfRightView(view) : hasReachedMiddleOfLeftView(view);
}

bool PageViewController::hasReachedMiddleOfTrailingView(const UIKit::UIView& view) const {
    return isRTL() ? hasReachedMiddleOfLeftView(view) : hasReachedMiddleOfRightView(view);
}

void PageViewController::scrollViewDidScroll(UIKit::UIScrollView& scrollView) {
    // Moves made by code, including the transition animation, neither shift the window nor report
    // progress.
    if (!scrollView.isDragging() && !scrollView.isDecelerating()) return;
    // Without a width every page sits at one point and the middle tests would recentre forever.
    if (!isUsableWidth(scrollView.frame().size.width)) return;
    // A delegate may let go of the container while it hears of the move.
    const auto keep = shared_from_this();
    // The page at the left edge is noted before the window changes, as the fixed point for
    // scrollToViewIfPossible().
    const Page anchorPage = currentViewController();
    const std::shared_ptr<UIKit::UIView> anchor = anchorPage ? anchorPage->viewIfLoaded() : nullptr;
    if (snapshot_) {
        if (scrollDirection() < 0) {
            const Page before = snapshot_->before;
            // The window shifts only if there is a further page beyond the neighbour. At the first
            // page it stays put, and the user can still scroll onto that page within the present
            // window.
            if (before && hasReachedMiddleOfLeadingView(*before->view()) && viewControllerBefore(before)) {
                arrangeViewControllers(before);
                scrollToViewIfPossible(anchor);
                beginDragging_ = scrollView.contentOffset();
            }
        } else {
            const Page after = snapshot_->after;
            if (after && hasReachedMiddleOfTrailingView(*after->view()) && viewControllerAfter(after)) {
                arrangeViewControllers(after);
                scrollToViewIfPossible(anchor);
                // The start moves along with the offset. After a jump from 600 to 210, a start
                // left at 390 would make a forward drag look like one going back.
                beginDragging_ = scrollView.contentOffset();
            }
        }
    }
    // Reported after any shift, so the pages and the offset are read from the same window.
    delegateScrollingProgress();
}

void PageViewController::delegateScrollingProgress() {
    const auto delegate = this->delegate();
    if (!delegate || !snapshot_ || !scrollView_) return;
    const CGRect frame = scrollView_->frame();
    const CGFloat width = frame.size.width;
    const CGFloat direction = scrollDirection();
    const CGFloat x = silentContentOffset().x;
    const CGFloat middleY = frame.size.height / 2;
    const Page left = pageContaining({x, middleY});
    // One width to the right is the first point beyond the visible area, so at rest on a page this
    // is the next one, or null after the last.
    const Page right = pageContaining({x + width, middleY});
    const Page& from = direction < 0 ? right : left;
    const Page& to = direction < 0 ? left : right;
    if (!from) return;
    // Left to right, offset 600 with width 390 leaves 210, a progress of about 0.54 from the left
    // page to the right one; moving back, the same offset gives 0.46 from right to left. The width
    // is known to be above zero because scrollViewDidScroll() checked it.
    CGFloat remainder = std::fmod(x, width);
    // std::fmod() keeps the sign of the offset: -30 stays -30 and becomes 360, so a pull back past
    // the first page reports 30 / 390, about 0.08, with no target page.
    if (x < 0) remainder += width;
    CGFloat progress = remainder / width;
    if (direction < 0) progress = 1 - progress;
    delegate->pageViewController(*this, from, to, progress);
}

} // namespace TesselAppBase

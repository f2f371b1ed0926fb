/*
 * Checks the view tree: the order of move callbacks, the order of subviews and their layers,
 * ownership, tag lookup, the responder chain and interactions. Recording views write their
 * callbacks to one shared log, which is cleared before a step and compared as a whole after it, so
 * an extra, absent or misplaced call fails the test. The remaining tests use plain views and
 * compare them by identity. Many steps start from the tree the step before left behind, so they
 * can't be reordered freely.
 */
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UILargeContentViewerInteraction.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using UIKit::UIView;
using UIKit::UIWindow;
using UIKit::make;

using Log = std::vector<std::string>;

// Writes every move callback, with its name, to a shared log.
class RecordingView : public UIView {
public:
    // The log is shared between views so that calls on different views land in one sequence and
    // their relative order can be checked.
    RecordingView(std::string name, std::shared_ptr<Log> log) : name_(std::move(name)), log_(std::move(log)) {}

    // The superview is null when the view is being removed, which is logged as "none".
    void willMoveToSuperview(const std::shared_ptr<UIView>& s) override {
        write(std::string("willMoveToSuperview ") + (s ? "view" : "none"));
    }
    void didMoveToSuperview() override { write("didMoveToSuperview"); }
    void willMoveToWindow(const std::shared_ptr<UIWindow>& w) override {
        write(std::string("willMoveToWindow ") + (w ? "window" : "none"));
    }
    // Takes the window from the view itself at the time of the call, so the log also shows that
    // window() is already up to date when this hook runs.
    void didMoveToWindow() override { write(std::string("didMoveToWindow ") + (window() ? "window" : "none")); }
    void didAddSubview(const std::shared_ptr<UIView>&) override { write("didAddSubview"); }
    void willRemoveSubview(const std::shared_ptr<UIView>&) override { write("willRemoveSubview"); }

private:
    void write(const std::string& text) { log_->push_back(name_ + ": " + text); }
    std::string name_;
    std::shared_ptr<Log> log_;
};

// Gives plain pointers so that expected orders can be written as short lists and compared by
// identity. They own nothing and are valid just while the views live.
std::vector<UIView*> raw(const std::vector<std::shared_ptr<UIView>>& views) {
    std::vector<UIView*> result;
    for (const auto& v : views) result.push_back(v.get());
    return result;
}

TEST(UIViewHierarchyTests, MovesCallTheirHooksInThePlatformsOrder) {
    auto log = std::make_shared<Log>();
    auto window = make<UIWindow>(CGRect{0, 0, 100, 100});
    auto parent = make<RecordingView>("parent", log);
    auto other = make<RecordingView>("other", log);
    auto child = make<RecordingView>("child", log);
    auto grandchild = make<RecordingView>("grandchild", log);
    // Placed in the window before recording begins, so that moving the child here later is a move
    // within one window.
    window->addSubview(other);
    child->addSubview(grandchild);
    log->clear();

    // The parent is not in a window yet, so no window callbacks are expected.
    parent->addSubview(child);
    EXPECT_EQ(*log, (Log{"child: willMoveToSuperview view", "child: didMoveToSuperview", "parent: didAddSubview"}));
    EXPECT_EQ(child->superview(), parent);
    EXPECT_EQ(child->window(), nullptr);

    // Into a window: the whole subtree hears of it, parents first.
    log->clear();
    // The window is not a recording view, so its own didAddSubview does not show up in the log.
    // The parent's didMoveToSuperview comes last, after the whole subtree has heard of the window.
    window->addSubview(parent);
    EXPECT_EQ(*log, (Log{"parent: willMoveToSuperview view", "parent: willMoveToWindow window",
                         "child: willMoveToWindow window", "grandchild: willMoveToWindow window",
                         "parent: didMoveToWindow window", "child: didMoveToWindow window",
                         "grandchild: didMoveToWindow window", "parent: didMoveToSuperview"}));
    EXPECT_EQ(grandchild->window(), window);

    // To another superview in the same window: no window callbacks.
    log->clear();
    // No removal is needed first: addSubview takes the child from its old parent, which hears
    // willRemoveSubview before the child hears anything.
    other->addSubview(child);
    EXPECT_EQ(*log, (Log{"parent: willRemoveSubview", "child: willMoveToSuperview view", "child: didMoveToSuperview",
                         "other: didAddSubview"}));
    EXPECT_TRUE(parent->subviews().empty());

    log->clear();
    // The grandchild loses its window but keeps its superview, so it gets the window callbacks and
    // no superview ones.
    child->removeFromSuperview();
    EXPECT_EQ(*log, (Log{"other: willRemoveSubview", "child: willMoveToSuperview none", "child: willMoveToWindow none",
                         "grandchild: willMoveToWindow none", "child: didMoveToWindow none",
                         "grandchild: didMoveToWindow none", "child: didMoveToSuperview"}));
    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_EQ(grandchild->window(), nullptr);

    // Removing a view without a superview does nothing.
    log->clear();
    child->removeFromSuperview();
    EXPECT_TRUE(log->empty());
}

// Reordering a subview to the place it holds changes nothing, so it asks for no layout; a view
// that keeps a subview at the back from its own layout pass relies on that.
TEST(UIViewHierarchyTests, ASubviewReorderedToItsOwnPlaceAsksForNoLayout) {
    auto parent = make<UIView>();
    auto back = make<UIView>(), middle = make<UIView>(), front = make<UIView>();
    for (const auto& view : {back, middle, front}) parent->addSubview(view);
    // Clears the request left by adding the subviews; if it were still pending, the checks below
    // could not tell who asked for layout.
    parent->layoutIfNeeded();
    ASSERT_FALSE(parent->needsLayout());

    // Each call names the place already held: back is at 0, front is last, middle is at 1, and
    // index 99 means the end, where front already is.
    parent->sendSubviewToBack(back);
    parent->bringSubviewToFront(front);
    parent->insertSubview(middle, 1);
    parent->insertSubview(front, 99);
    EXPECT_FALSE(parent->needsLayout());
    EXPECT_EQ(raw(parent->subviews()), (std::vector<UIView*>{back.get(), middle.get(), front.get()}));

    // A real move, as a contrast: front goes from index 2 to 0 and layout is requested.
    parent->sendSubviewToBack(front);
    EXPECT_TRUE(parent->needsLayout());
    EXPECT_EQ(raw(parent->subviews()), (std::vector<UIView*>{front.get(), back.get(), middle.get()}));
}

TEST(UIViewHierarchyTests, SubviewsKeepTheirOrderAndTheLayersFollow) {
    auto parent = make<UIView>();
    auto a = make<UIView>(), b = make<UIView>(), c = make<UIView>(), d = make<UIView>();
    parent->addSubview(a);
    parent->addSubview(c);
    // Index 1 lies between a and c, giving a, b, c; d then goes directly above c.
    parent->insertSubview(b, 1);
    parent->insertSubviewAbove(d, c);
    EXPECT_EQ(raw(parent->subviews()), (std::vector<UIView*>{a.get(), b.get(), c.get(), d.get()}));

    parent->bringSubviewToFront(a);
    EXPECT_EQ(raw(parent->subviews()), (std::vector<UIView*>{b.get(), c.get(), d.get(), a.get()}));
    parent->sendSubviewToBack(d);
    EXPECT_EQ(raw(parent->subviews()), (std::vector<UIView*>{d.get(), b.get(), c.get(), a.get()}));
    // A view that is already a subview is moved, not added twice: d, b, c, a becomes d, a, b, c.
    parent->insertSubviewBelow(a, b);
    EXPECT_EQ(raw(parent->subviews()), (std::vector<UIView*>{d.get(), a.get(), b.get(), c.get()}));
    parent->exchangeSubview(0, 3);
    EXPECT_EQ(raw(parent->subviews()), (std::vector<UIView*>{c.get(), a.get(), b.get(), d.get()}));
    // An index past the end appends; adding a subview again brings it to the front.
    parent->insertSubview(c, 99);
    // From c, a, b, d, the insert at 99 gives a, b, d, c, and adding a again gives b, d, c, a.
    parent->addSubview(a);
    EXPECT_EQ(raw(parent->subviews()), (std::vector<UIView*>{b.get(), d.get(), c.get(), a.get()}));

    // Layers of subviews are sublayers in the same order, around the view's own sublayers.
    auto own = std::make_shared<UIKit::CALayer>();
    // A sublayer with no view behind it shifts the layer indices, so a subview's index is not its
    // layer's index. Inserting e at subview 0 puts its layer in front of b's layer but after this
    // one.
    parent->layer().insertSublayer(own, 0);
    auto e = make<UIView>();
    parent->insertSubview(e, 0);
    std::vector<UIKit::CALayer*> layers;
    for (const auto& l : parent->layer().sublayers()) layers.push_back(l.get());
    EXPECT_EQ(layers, (std::vector<UIKit::CALayer*>{own.get(), &e->layer(), &b->layer(), &d->layer(), &c->layer(),
                                                   &a->layer()}));
    EXPECT_EQ(b->layer().superlayer().get(), &parent->layer());
    b->removeFromSuperview();
    EXPECT_EQ(b->layer().superlayer(), nullptr);
}

TEST(UIViewHierarchyTests, ACycleIsRefusedAndTheTreeIsOwnedDownwards) {
    auto root = make<UIView>();
    auto middle = make<UIView>();
    auto leaf = make<UIView>();
    root->addSubview(middle);
    middle->addSubview(leaf);

    // Root is an ancestor of leaf, so this would close a loop. The call is ignored without an
    // error and the tree stays as it was; the same goes for adding a view to itself.
    leaf->addSubview(root);
    middle->addSubview(middle);
    EXPECT_EQ(root->superview(), nullptr);
    EXPECT_EQ(middle->superview(), root);
    EXPECT_TRUE(leaf->isDescendant(*root));
    EXPECT_FALSE(root->isDescendant(*leaf));

    // A parent holds its subviews; a subview does not hold its parent.
    std::weak_ptr<UIView> weakRoot = root;
    std::weak_ptr<UIView> weakLeaf = leaf;
    // Drops the test's own references, leaving the leaf held through root and middle alone.
    leaf.reset();
    middle.reset();
    EXPECT_FALSE(weakLeaf.expired());
    // Releasing the root frees the whole chain. If subviews owned their parent, the two would keep
    // each other alive and the weak pointers would not expire.
    root.reset();
    EXPECT_TRUE(weakRoot.expired());
    EXPECT_TRUE(weakLeaf.expired());
}

TEST(UIViewHierarchyTests, ViewWithTagSearchesDepthFirstInOrder) {
    auto root = make<UIView>();
    auto first = make<UIView>(), second = make<UIView>(), nested = make<UIView>();
    root->addSubview(first);
    root->addSubview(second);
    first->addSubview(nested);
    // The nested view is deeper but lies under the first subview, so a depth-first search reaches
    // it before the second one; a search level by level would return the second.
    nested->setTag(7);
    second->setTag(7);
    EXPECT_EQ(root->viewWithTag(7), nested);
    // The receiver is searched too, and a new view's tag is 0, so the root finds itself.
    EXPECT_EQ(root->viewWithTag(0), root);
    EXPECT_EQ(root->viewWithTag(8), nullptr);
}

TEST(UIViewHierarchyTests, TheResponderChainGoesToTheControllerThenTheSuperview) {
    auto parent = make<UIView>();
    auto child = make<UIView>();
    parent->addSubview(child);
    EXPECT_EQ(child->next(), parent);
    // A bare responder is enough to play the controller's part in the chain.
    auto controller = std::make_shared<UIKit::UIResponder>();
    child->setViewControllerResponder(controller);
    EXPECT_EQ(child->next(), controller);
    // The view does not keep its controller alive: once the last reference goes, the chain falls
    // back to the superview.
    controller.reset();
    EXPECT_EQ(child->next(), parent);
    EXPECT_EQ(parent->next(), nullptr);
}

TEST(UIViewHierarchyTests, InteractionsAreKeptOnceAndKnowTheirView) {
    auto view = make<UIView>();
    auto other = make<UIView>();
    auto interaction = std::make_shared<UIKit::UILargeContentViewerInteraction>();
    view->addInteraction(interaction);
    // Adding the same interaction again must not list it twice.
    view->addInteraction(interaction);
    EXPECT_EQ(view->interactions().size(), 1u);
    EXPECT_EQ(interaction->view(), view);

    // Added elsewhere, it moves.
    other->addInteraction(interaction);
    EXPECT_TRUE(view->interactions().empty());
    EXPECT_EQ(interaction->view(), other);
    other->removeInteraction(interaction);
    EXPECT_TRUE(other->interactions().empty());
    EXPECT_EQ(interaction->view(), nullptr);

    // With nothing being edited there is nothing to end, so the answer is false.
    EXPECT_FALSE(view->endEditing(true));
    EXPECT_FALSE(view->showsLargeContentViewer());
    // The title starts out unset and can be stored even though the viewer is off by default.
    EXPECT_FALSE(view->largeContentTitle());
    view->setLargeContentTitle("Save");
    EXPECT_EQ(view->largeContentTitle(), "Save");
}

} // namespace

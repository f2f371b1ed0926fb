/*
 * Checks which of several possible receivers a tap on a bar button item reaches: a target's
 * method, the responder chain, a primary action, a menu or a custom view's own control. The tap
 * tests hand an item to showAndTap, which puts it on the right of the fixture's bar, lays the bar
 * out and sends a touch through the window, so layout and touch delivery are part of what is
 * tested. Results arrive in string logs that the tests compare. The last test covers title
 * attributes set through appearance proxies, which reach items once their bar is in a window and
 * laid out.
 */
#include "Platform/UIKit/Bars/UIMenu.hpp"
#include "Platform/UIKit/View/UIActionResponder.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Tests/Bars/BarTestSupport.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include <gtest/gtest.h>

namespace UIKitTests {
namespace {

using UIKit::NSAttributedStringAttributes;
using UIKit::NSAttributedStringKey;
using UIKit::Selector;
using UIKit::UIAction;
using UIKit::UIBarButtonItem;
using UIKit::UIControlState;
using UIKit::UIMenu;
using Kind = UIKit::UINavigationBarSlot::Kind;

// Logs the sender's title, so a test can tell which item fired as well as that the action ran.
class Receiver {
public:
    void tapped(UIBarButtonItem& sender) { log.push_back("tapped " + sender.title().value_or("")); }
    std::vector<std::string> log;
};

// A responder that answers "share:" when the action has no target.
class SharingView : public UIKit::UIView, public UIKit::UIActionResponder {
public:
    using UIView::UIView;
    // Compares the selector's name alone and ignores the sender, so "share:" is accepted from any
    // responder and every other action is refused.
    bool canPerformAction(const Selector& action, UIKit::UIResponder*) const override { return action.name == "share:"; }
    void performAction(const Selector& action, UIKit::UIResponder*, const UIKit::UIEvent*) override {
        log.push_back(action.name);
    }
    std::vector<std::string> log;
};

class BarButtonItemTests : public BarFixture<> {
protected:
    // The base SetUp creates bar, which push needs, so it has to run first. Top becomes the sole
    // item on the stack, and its right items are the ones shown.
    void SetUp() override {
        BarFixture::SetUp();
        top = push("Top");
    }
    // Shows the item on the right and taps the middle of its view.
    void showAndTap(const std::shared_ptr<UIBarButtonItem>& item) {
        top->setRightBarButtonItem(item);
        // Layout has to come before the tap, because the tap point is computed from the view that
        // the slot holds.
        const auto slots = laidOut();
        // A right item comes after the title in the slots, so a single one is at the back.
        // ASSERT_EQ returns from this helper only: on a mismatch the tap is skipped, but the
        // calling test goes on.
        ASSERT_EQ(slots.back().item, item);
        UIKit::Testing::tap(*window, UIKit::Testing::centerInWindow(*slots.back().view));
    }

    std::shared_ptr<UIKit::UINavigationItem> top;
};

// One item passes through three states: enabled with a live target, disabled, and enabled with a
// target that has been released.
TEST_F(BarButtonItemTests, TargetActionReachesALiveTargetOnly) {
    auto receiver = std::make_shared<Receiver>();
    auto item = std::make_shared<UIBarButtonItem>("Edit", UIBarButtonItem::Style::plain);
    item->setTarget(receiver, Selector("tapped:"), &Receiver::tapped);
    EXPECT_EQ(item->target().get(), receiver.get());
    EXPECT_EQ(item->action(), Selector("tapped:"));
    showAndTap(item);
    EXPECT_EQ(receiver->log, std::vector<std::string>{"tapped Edit"});

    item->setEnabled(false);
    showAndTap(item);
    // Still the one entry from the first tap, so the disabled item called nothing.
    EXPECT_EQ(receiver->log.size(), 1u);
    item->setEnabled(true);

    // A released target is never called, nor does its action go to the first responder.
    auto sharing = UIKit::make<SharingView>(CoreGraphics::CGRect{0, 0, 375, 600});
    // With the bar moved under this view, an action travelling up from the bar would meet a
    // responder that accepts "share:". Without the move, the empty log at the end would prove
    // nothing.
    window->addSubview(sharing);
    sharing->addSubview(bar);
    // The temporary shared_ptr is the receiver's sole owner, so the receiver is gone when this
    // statement ends. The null target below shows that the item does not keep its target alive.
    item->setTarget(std::make_shared<Receiver>(), Selector("share:"), &Receiver::tapped);
    EXPECT_EQ(item->target(), nullptr);
    showAndTap(item);
    EXPECT_TRUE(sharing->log.empty());
}

// The bar is made a subview of the sharing view, so that view lies on the way up from the tapped
// item.
TEST_F(BarButtonItemTests, WithoutATargetTheActionGoesUpTheResponderChain) {
    auto sharing = UIKit::make<SharingView>(CoreGraphics::CGRect{0, 0, 375, 600});
    window->addSubview(sharing);
    sharing->addSubview(bar);
    auto item = std::make_shared<UIBarButtonItem>("Share", UIBarButtonItem::Style::done);
    // The target is null from the start, unlike one that was set and later released. This is the
    // case in which the action is offered to the responder chain.
    item->setTarget(nullptr, Selector("share:"));
    showAndTap(item);
    EXPECT_EQ(sharing->log, std::vector<std::string>{"share:"});
}

// The item carries a primary action, a menu and a target at once, then loses the primary action.
// The expected precedence is primary action, then menu, then target, so the receiver's log stays
// empty throughout.
TEST_F(BarButtonItemTests, PrimaryActionWinsOverTheMenuAndTheMenuOpensWithoutOne) {
    std::vector<std::string> log;
    // Holds log by reference, so the actions that share this handler may run only while the test
    // body does.
    auto record = [&log](UIAction& action) { log.push_back(action.title()); };
    auto primary = UIAction::make("Primary", nullptr, record);
    // Has the same handler as the others, so that choosing it in spite of its disabled state would
    // leave "Off" in the log.
    auto disabled = UIAction::make("Off", nullptr, {}, UIAction::Attributes::disabled(), UIAction::State::off, record);
    auto nested = UIAction::make("Nested", nullptr, record);
    // Nested sits one menu deeper than the rest, so choosing it by title below also shows that
    // inline submenus can be reached.
    auto menu = UIMenu::make({UIAction::make("First", nullptr, record), disabled,
                              UIMenu::make("More", nullptr, UIMenu::Options::displayInline(), {nested})});
    auto receiver = std::make_shared<Receiver>();

    auto item = std::make_shared<UIBarButtonItem>("Item", nullptr, primary, menu);
    item->setTarget(receiver, Selector("tapped:"), &Receiver::tapped);
    showAndTap(item);
    EXPECT_EQ(log, std::vector<std::string>{"Primary"});
    EXPECT_EQ(bar->presentedMenu(), nullptr);

    item->setPrimaryAction(nullptr);
    showAndTap(item);
    EXPECT_EQ(bar->presentedMenu(), menu);
    EXPECT_TRUE(receiver->log.empty());
    // A refused choice, be it a disabled action or an unknown title, leaves the menu open. The
    // accepted choice after it closes the menu.
    EXPECT_FALSE(UIKit::Testing::chooseMenuAction(*bar, "Off"));
    EXPECT_FALSE(UIKit::Testing::chooseMenuAction(*bar, "Missing"));
    EXPECT_EQ(bar->presentedMenu(), menu);
    EXPECT_TRUE(UIKit::Testing::chooseMenuAction(*bar, "Nested"));
    EXPECT_EQ(bar->presentedMenu(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"Primary", "Nested"}));
}

// Both the control and the item get a target, so the logs tell which of the two handled the touch.
TEST_F(BarButtonItemTests, ACustomViewIsShownAndHandlesItsOwnTouches) {
    auto button = UIKit::make<UIKit::UIControl>(CoreGraphics::CGRect{0, 0, 60, 30});
    auto buttonTaps = std::make_shared<std::vector<std::string>>();
    // Serves purely as an object to register the handler with; the handler ignores its value.
    auto owner = std::make_shared<int>(0);
    button->addTarget(owner, Selector("customTapped:"), [buttonTaps](int&) { buttonTaps->push_back("custom"); },
                      UIKit::UIControlEvent::touchUpInside());
    auto item = std::make_shared<UIBarButtonItem>(button);
    auto receiver = std::make_shared<Receiver>();
    item->setTarget(receiver, Selector("tapped:"), &Receiver::tapped);
    showAndTap(item);
    EXPECT_EQ(laidOut().back().view, button);
    // The control keeps its size of 60 by 30. The margin of 16 puts it at x = 375 - 16 - 60 = 299,
    // and (44 - 30) / 2 = 7 centres it in the row.
    EXPECT_EQ(button->frame(), (CoreGraphics::CGRect{375 - 16 - 60, 7, 60, 30}));
    EXPECT_EQ(*buttonTaps, std::vector<std::string>{"custom"});
    EXPECT_TRUE(receiver->log.empty());
}

// Adds nothing to its base; the distinct type is what lets a proxy single these items out.
class LoudItem : public UIBarButtonItem {
public:
    using UIBarButtonItem::UIBarButtonItem;
};

// The bar class an appearance proxy is limited to.
class BrandedBar : public UIKit::UINavigationBar {
public:
    using UINavigationBar::UINavigationBar;
};

// Follows attributes from a proxy to an item and on to the label, then checks the two limits a
// proxy can have: the class of the containing bar and the class of the item.
TEST_F(BarButtonItemTests, TitleTextAttributesPerStateThroughTheProxy) {
    const auto normalFont = UIKit::UIFont::systemFont(16, UIKit::UIFont::Weight::semibold());
    const auto red = UIKit::UIColor::make(1, 0, 0, 1);
    const NSAttributedStringAttributes normal{{NSAttributedStringKey::font(), normalFont}};
    const NSAttributedStringAttributes highlighted{{NSAttributedStringKey::foregroundColor(), red}};
    // The two calls address the same container class but fill different states. Both values are
    // expected further down, so the second call must not replace the first.
    UIBarButtonItem::appearance({UIKit::UIAppearanceClass::of<BrandedBar>()}).setTitleTextAttributes(normal, UIControlState::normal());
    UIBarButtonItem::appearance({UIKit::UIAppearanceClass::of<BrandedBar>()})
        .setTitleTextAttributes(highlighted, UIControlState::highlighted());

    auto branded = UIKit::make<BrandedBar>(CoreGraphics::CGRect{0, 100, 375, 44});
    auto brandedTop = std::make_shared<UIKit::UINavigationItem>("Branded");
    branded->pushItem(brandedTop, false);
    auto proxied = std::make_shared<UIBarButtonItem>("Save", UIBarButtonItem::Style::plain);
    auto own = std::make_shared<UIBarButtonItem>("Own", UIBarButtonItem::Style::plain);
    const NSAttributedStringAttributes ownNormal{{NSAttributedStringKey::kern(), 1.0}};
    // Set before the bar is shown, so that the proxy finds a value already in place when its
    // settings arrive.
    own->setTitleTextAttributes(ownNormal, UIControlState::normal());
    brandedTop->setRightBarButtonItems(std::vector{proxied, own});
    // Not shown yet: nothing from the proxy.
    EXPECT_EQ(proxied->titleTextAttributes(UIControlState::normal()), std::nullopt);
    window->addSubview(branded);
    branded->layoutIfNeeded();

    EXPECT_EQ(proxied->titleTextAttributes(UIControlState::normal()), normal);
    EXPECT_EQ(proxied->titleTextAttributes(UIControlState::highlighted()), highlighted);
    // The proxy has nothing for the disabled state, and the getter reports that as no value
    // instead of falling back to the normal attributes.
    EXPECT_EQ(proxied->titleTextAttributes(UIControlState::disabled()), std::nullopt);
    // The item's own value stays; the states it left open come from the proxy.
    EXPECT_EQ(own->titleTextAttributes(UIControlState::normal()), ownNormal);
    EXPECT_EQ(own->titleTextAttributes(UIControlState::highlighted()), highlighted);
    // The label shows the normal attributes.
    const auto slots = branded->contentSlots();
    // Looked up by item and not by position, because the bar shows two right items.
    const auto slot = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.item == proxied; });
    ASSERT_NE(slot, slots.end());
    const auto& shown = slot->view->subviews();
    const auto label = std::find_if(shown.begin(), shown.end(),
                                    [](const auto& v) { return dynamic_cast<UIKit::UILabel*>(v.get()) != nullptr; });
    ASSERT_NE(label, shown.end());
    auto& title = static_cast<UIKit::UILabel&>(**label);
    EXPECT_EQ(title.font(), normalFont);
    // While a finger is down the highlighted attributes show.
    UIKit::Testing::touchDown(*window, UIKit::Testing::centerInWindow(*slot->view));
    // The highlighted attributes hold just a colour, so the text colour is what reveals the change
    // of state.
    EXPECT_EQ(title.textColor(), red);
    UIKit::Testing::touchUp(*window, UIKit::Testing::centerInWindow(*slot->view));
    EXPECT_NE(title.textColor(), red);

    // An item in a bar of another class gets nothing; a proxy of an item subclass reaches only
    // items of that class.
    const NSAttributedStringAttributes loudNormal{{NSAttributedStringKey::kern(), 3.0}};
    // No container is given, so the item's class is the one limit. The two items below share a bar
    // and a style, and it is their type that decides.
    UIKit::barItemAppearance<LoudItem>().setTitleTextAttributes(loudNormal, UIControlState::normal());
    auto plain = std::make_shared<UIBarButtonItem>("Plain", UIBarButtonItem::Style::plain);
    auto loud = std::make_shared<LoudItem>("Loud", UIBarButtonItem::Style::plain);
    top->setRightBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>>{plain, loud});
    // Called for the layout pass alone; the returned slots are not needed.
    laidOut();
    EXPECT_EQ(plain->titleTextAttributes(UIControlState::normal()), std::nullopt);
    EXPECT_EQ(loud->titleTextAttributes(UIControlState::normal()), loudNormal);
}

} // namespace
} // namespace UIKitTests

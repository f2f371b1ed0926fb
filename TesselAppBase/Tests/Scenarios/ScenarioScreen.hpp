/*
 * Provides the screen that the scenarios put in their tabs and push onto the stacks. Buttons can
 * be given to it at any time: they wait in a list until the view loads, and viewDidLoad() then
 * turns them into controls in a vertical column. After that, a new button goes into the column at
 * once. The title and the background are applied when the view loads, while the bar style is
 * returned whenever it is asked for.
 */
#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Components/LumoButton/LumoButton.hpp"
#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/StackView/UIStackView.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundViewStyle.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBarTitleView.hpp"
#include "TesselAppBase/Main/Navigation/NavigationPreferences.hpp"
#include "TesselAppBase/Main/Views/BaseViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scenarios {

// A host screen: a title view in the bar, a background colour, the bar style it asks for, and a
// column of design-system buttons under the bar's area, each running its handler when tapped.
class ScenarioScreen : public TesselAppBase::BaseViewController, public TesselAppBase::NavigationPreferences {
public:
    using Style = TesselAppBase::NavigationBarBackgroundViewStyle;

    // An empty tapped makes a button that does nothing, and without an icon the one in the
    // configuration stays as it is.
    struct Button {
        LumoCore::LumoButton::Configuration configuration;
        std::string title;
        std::function<void()> tapped;
        std::optional<LumoCore::LumoIcon> icon = std::nullopt;
    };

    ScenarioScreen(std::shared_ptr<TesselAppBase::ScreenTrackerProvider> context, std::string title,
                   Style style = Style::opaque, UIKit::UIColorRef background = UIKit::UIColor::white())
        : BaseViewController(std::move(context)), style(style), background_(std::move(background)) {
        setTitle(title);
    }

    Style preferredNavigationBarBackgroundStyle() const override { return style; }

    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        view()->setBackgroundColor(background_);
        // The title is read once, here, so a later setTitle() does not reach this view. A missing
        // title becomes an empty string.
        navigationItem()->setTitleView(UIKit::make<TesselAppBase::NavigationBarTitleView>(
            title().value_or(""), LumoCore::UIColor::lumo(LumoCore::LumoColor::primaryText())));
        column_ = UIKit::make<UIKit::UIStackView>();
        column_->setAxis(UIKit::UILayoutConstraintAxis::vertical);
        column_->setSpacing(12);
        column_->setAlignment(UIKit::UIStackView::Alignment::leading);
        column_->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The column must be in the view before the constraints are activated, since they need a
        // common ancestor.
        view()->addSubview(column_);
        const auto guide = view()->safeAreaLayoutGuide();
        // The trailing edge is only a limit: in a safe area 375 wide the column can grow to 375 -
        // 16 - 16 = 343, and shorter buttons keep their own width.
        UIKit::NSLayoutConstraint::activate({column_->topAnchor()->constraintEqualTo(guide->topAnchor(), 16),
                                             column_->leadingAnchor()->constraintEqualTo(guide->leadingAnchor(), 16),
                                             column_->trailingAnchor()->constraintLessThanOrEqualTo(guide->trailingAnchor(), -16)});
        for (const Button& button : buttons_) addToColumn(button);
    }

    // Before the view loads, or after: the button joins the column.
    std::shared_ptr<LumoCore::LumoButton> addButton(Button button) {
        buttons_.push_back(std::move(button));
        // Before the view loads there is no column, so the caller gets null and viewDidLoad()
        // builds the button later. A caller that needs the button itself has to add it after
        // launch().
        if (!isViewLoaded()) return nullptr;
        return addToColumn(buttons_.back());
    }

    // Null until the view has loaded.
    const std::shared_ptr<UIKit::UIStackView>& column() const { return column_; }

    Style style;

private:
    std::shared_ptr<LumoCore::LumoButton> addToColumn(const Button& button) {
        // Works on a copy, so the stored button keeps its configuration unchanged.
        auto configuration = button.configuration;
        configuration.label.setValue(button.title, UIKit::UIControlState::normal());
        if (button.icon) configuration.icon.setValue(button.icon, UIKit::UIControlState::normal());
        auto made = UIKit::make<LumoCore::LumoButton>(configuration);
        // Calling an empty std::function throws, so a button without a handler gets no target. The
        // action keeps its own copy of the handler and so does not depend on buttons_, whose
        // elements move when the vector grows.
        if (button.tapped) {
            made->addTarget(weak_from_this(), UIKit::Selector("tapped:"),
                            [tapped = button.tapped](UIKit::UIResponder&) { tapped(); },
                            UIKit::UIControlEvent::touchUpInside());
        }
        column_->addArrangedSubview(made);
        return made;
    }

    UIKit::UIColorRef background_;
    std::vector<Button> buttons_;
    std::shared_ptr<UIKit::UIStackView> column_;
};

} // namespace Scenarios

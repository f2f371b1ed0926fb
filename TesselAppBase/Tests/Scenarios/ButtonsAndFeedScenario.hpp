#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "TesselAppBase/Tests/Scenarios/ErrorFooterFeed.hpp"
#include "TesselAppBase/Tests/Scenarios/ScenarioApp.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scenarios {

class ButtonsAndFeedScenario : public ScenarioApp {
protected:
    using CGRect = CoreGraphics::CGRect;
    using ScreenColor = UIKit::Testing::ScreenColor;
    using Configuration = LumoCore::LumoButton::Configuration;

    // The Recipes screen with a share button and a vegan chip, each with an icon; the Saved
    // screen lists a feed that failed to load.
    void SetUp() override {
        ScenarioApp::SetUp();
        recipes->addButton({Configuration::primaryGray(), "Share", nullptr, LumoCore::LumoIcon::arrowForward()});
        recipes->addButton({Configuration::chip(), "Vegan", nullptr, LumoCore::LumoIcon::arrowForward()});
    }

    void buildButtons() {
        recipes->loadViewIfNeeded();
        const auto& arranged = recipes->column()->arrangedSubviews();
        share = std::dynamic_pointer_cast<LumoCore::LumoButton>(arranged.at(0));
        vegan = std::dynamic_pointer_cast<LumoCore::LumoButton>(arranged.at(1));
    }

    void listFailedFeed() {
        saved->loadViewIfNeeded();
        list = feed->makeList(*saved->view());
    }

    // The colour of the icon a person sees beside the button's text.
    std::optional<ScreenColor> iconColor(const LumoCore::LumoButton& button) const { return imageColorIn(button); }

    ScreenColor stateColor(const Configuration& configuration, UIKit::UIControlState state) const {
        return UIKit::Testing::screenColor(LumoCore::UIColor::lumo(configuration.appearance.value(state).iconColor),
                                    window->traitCollection());
    }

    // The frames of the visible texts, by text.
    std::map<std::string, CGRect> texts() const {
        std::map<std::string, CGRect> found;
        for (const auto& text : UIKit::Testing::visibleTexts(*window)) found.emplace(text.text, text.frame);
        return found;
    }

    // The wanted texts; one that does not show fails the test, so an overlap check never
    // passes for want of something to compare.
    static std::map<std::string, CGRect> only(const std::map<std::string, CGRect>& texts,
                                              std::initializer_list<const char*> wanted) {
        std::map<std::string, CGRect> kept;
        for (const char* text : wanted) {
            if (texts.count(text)) {
                kept.emplace(text, texts.at(text));
            } else {
                ADD_FAILURE() << '"' << text << "\" does not show";
            }
        }
        return kept;
    }

    // The point size of the font a visible text shows in; none when it shows in no label.
    std::optional<CoreGraphics::CGFloat> pointSizeOf(const std::string& text) const {
        const auto found = shown(text);
        const auto label = found ? std::dynamic_pointer_cast<UIKit::UILabel>(found->view) : nullptr;
        if (!label || !label->font()) return std::nullopt;
        return label->font()->pointSize();
    }

    static void expectNoOverlap(const std::map<std::string, CGRect>& texts, const char* where) {
        for (auto a = texts.begin(); a != texts.end(); ++a) {
            for (auto b = std::next(a); b != texts.end(); ++b) {
                EXPECT_FALSE(a->second.intersects(b->second)) << where << ": \"" << a->first << "\" over \"" << b->first << '"';
            }
        }
    }

    std::shared_ptr<UIKit::UICollectionView> list;
    std::shared_ptr<LumoCore::LumoButton> share;
    std::shared_ptr<LumoCore::LumoButton> vegan;
    std::shared_ptr<ErrorFooterFeed> feed = std::make_shared<ErrorFooterFeed>();
};

} // namespace Scenarios

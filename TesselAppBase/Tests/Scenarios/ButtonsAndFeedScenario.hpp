#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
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
    std::optional<ScreenColor> iconColor(const LumoCore::LumoButton& button) const {
        for (const auto& subview : descendants(button)) {
            const auto* image = dynamic_cast<const UIKit::UIImageView*>(subview.get());
            if (image && image->displayedImage() && UIKit::Testing::visibleFrame(*image)) return UIKit::Testing::renderedImageColor(*image);
        }
        return std::nullopt;
    }

    static std::vector<std::shared_ptr<UIKit::UIView>> descendants(const UIKit::UIView& view) {
        std::vector<std::shared_ptr<UIKit::UIView>> found;
        for (const auto& subview : view.subviews()) {
            found.push_back(subview);
            for (auto& deeper : descendants(*subview)) found.push_back(std::move(deeper));
        }
        return found;
    }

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

    static std::map<std::string, CGRect> only(const std::map<std::string, CGRect>& texts,
                                              std::initializer_list<const char*> wanted) {
        std::map<std::string, CGRect> kept;
        for (const char* text : wanted) {
            if (texts.count(text)) kept.emplace(text, texts.at(text));
        }
        return kept;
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

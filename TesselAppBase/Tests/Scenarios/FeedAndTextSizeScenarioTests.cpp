/*
 * Drives the failed feed and the buttons through the running app, first to show that a retry tap
 * reaches the feed, then to compare the layout at the standard and the largest text size. The
 * second test records frames on both tabs before it enlarges the text, then visits the tabs again
 * and compares each text with its earlier frame.
 */
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Testing/ScrollTesting.hpp"
#include "TesselAppBase/Tests/Scenarios/ButtonsAndFeedScenario.hpp"

#include <gtest/gtest.h>

namespace {

using CoreGraphics::CGRect;
using UIKit::Testing::ScreenColor;
using Configuration = LumoCore::LumoButton::Configuration;
namespace Testing = UIKit::Testing;

using FeedAndTextSizeScenarios = Scenarios::ButtonsAndFeedScenario;

TEST_F(FeedAndTextSizeScenarios, TheErrorFootersRetryTapInAListReachesItsDelegate) {
    // Puts the list into the Saved screen's view before launch, so it is already there when the
    // tab is opened.
    listFailedFeed();
    launch();
    ASSERT_TRUE(tapText("Saved tab")) << "the tab bar shows the second tab";
    pass(1);
    EXPECT_TRUE(shown("Something went wrong"));
    ASSERT_TRUE(tapText("Try again"));
    pass(1);
    // Exactly one: a tap delivered twice would fail here as well as a lost one.
    EXPECT_EQ(feed->retries, 1);
}

TEST_F(FeedAndTextSizeScenarios, AtTheLargestTextSizeTheTitleKeepsItsSizeTheRestGrowsAndNothingOverlaps) {
    buildButtons();
    listFailedFeed();
    launch();
    const auto standardRecipes = texts();
    EXPECT_EQ(pointSizeOf("Recipes"), 18) << "the bar title at the standard size";
    const auto standardShare = Testing::visibleFrame(*share);
    const auto standardVegan = Testing::visibleFrame(*vegan);
    ASSERT_TRUE(standardShare && standardVegan);
    ASSERT_TRUE(tapText("Saved tab"));
    pass(1);
    const auto standardSaved = texts();
    // Kept as a string because the failure message further down is built when the standard-size
    // screen can no longer be read.
    const std::string standardSavedScreen = screenText();
    // Returns to the first tab so that the next reading, after the size change, covers the same
    // screen as standardRecipes.
    ASSERT_TRUE(tapText("Recipes tab"));
    pass(1);

    // A named local, so it lives until the test ends; every standard-size measurement has to be
    // taken above it.
    Testing::ScopedTextSize largest(UIKit::UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    pass(1);
    const auto largeRecipes = texts();
    for (const char* text : {"Recipes", "Share", "Vegan"}) {
        // Stops the test when a text is missing from either reading, because at() below would
        // throw for an absent key.
        ASSERT_TRUE(standardRecipes.count(text) && largeRecipes.count(text)) << text;
    }
    EXPECT_EQ(largeRecipes.at("Recipes").size.height, standardRecipes.at("Recipes").size.height) << "the bar title stays";
    EXPECT_GT(largeRecipes.at("Share").size.height, standardRecipes.at("Share").size.height);
    EXPECT_GT(largeRecipes.at("Vegan").size.height, standardRecipes.at("Vegan").size.height);
    expectNoOverlap(only(largeRecipes, {"Recipes", "Share", "Vegan"}), "Recipes");
    EXPECT_EQ(pointSizeOf("Recipes"), 18) << "the bar title keeps its size";
    // The buttons themselves grow with their texts, and keep clear of each other and of the bar.
    const auto largeShare = Testing::visibleFrame(*share);
    // Button frames are compared apart from the text frames, since a label could grow while its
    // button kept its height.
    const auto largeVegan = Testing::visibleFrame(*vegan);
    const auto bar = barFrame(*recipesTab);
    ASSERT_TRUE(largeShare && largeVegan && bar);
    EXPECT_GT(largeShare->size.height, standardShare->size.height);
    EXPECT_GT(largeVegan->size.height, standardVegan->size.height);
    // Three frames make three pairs: the bar with each button, and the buttons with each other.
    expectNoOverlap({{"the bar", *bar}, {"Share button", *largeShare}, {"Vegan button", *largeVegan}}, "Recipes");

    ASSERT_TRUE(tapText("Saved tab"));
    list->reloadData(); // the host's answer to a text size change: the list measures again
    pass(1);
    const auto largeSaved = texts();
    for (const char* text : {"Something went wrong", "Check your connection and try again."}) {
        ASSERT_TRUE(standardSaved.count(text) && largeSaved.count(text))
            << text << "\nat the standard size:" << standardSavedScreen << "\nat the largest:" << screenText();
        EXPECT_GT(largeSaved.at(text).size.height, standardSaved.at(text).size.height) << text;
    }
    expectNoOverlap(only(largeSaved, {"Something went wrong", "Check your connection and try again."}), "the footer");

    // The grown footer reaches below the tab bar: the retry button shows once the list is dragged.
    Testing::drag(*list, {0, -400});
    // Lets the list come to rest before its texts are read, so the frames compared are final ones.
    Testing::settle(*list, clock);
    const auto dragged = texts();
    ASSERT_TRUE(dragged.count("Try again")) << screenText();
    EXPECT_GT(dragged.at("Try again").size.height, standardSaved.at("Try again").size.height);
    expectNoOverlap(only(dragged, {"Check your connection and try again.", "Try again"}), "the footer, dragged");
}

} // namespace

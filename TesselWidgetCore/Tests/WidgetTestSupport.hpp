/*
 * Builds the sample data and drives the asynchronous steps that the widget tests share. A test
 * signs a user in on the fake store, may set the image controller to answer fetches, and then asks
 * the provider for a snapshot, which pumps the main queue until the entry arrives. Recipe links
 * and image URLs are derived from the recipe id, so a test can work out the expected values from
 * the id alone.
 */
#pragma once

#include "Outside/Entityset/Bookmark.hpp"
#include "Outside/Entityset/PrivateUser.hpp"
#include "Outside/Picturebox/Testing/FakeImageController.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "TesselWidgetCore/SavedRecipes/SavedRecipesTimelineEntry.hpp"
#include "TesselWidgetCore/SavedRecipes/SavedRecipesTimelineProvider.hpp"
#include "TesselWidgetCore/Tests/FakeWidgetStore.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace WidgetTestSupport {

using Entry = TesselWidgetCore::SavedRecipesTimelineEntry;

inline Foundation::URL url(std::string_view text) {
    auto parsed = Foundation::URL::fromString(text);
    // Records a failure without stopping the test; the file URL below only gives the function
    // something to return.
    if (!parsed) ADD_FAILURE() << "not a URL: " << text;
    return parsed.value_or(Foundation::URL::fileURLWithPath("/"));
}

inline std::string recipeLink(std::int64_t id) { return "https://cook.example/recipes/" + std::to_string(id); }
inline std::string imagePrefix(std::int64_t id) { return "https://img.example/r/" + std::to_string(id); }

// A saved recipe; `withImage` false leaves the image out, `withImageUrl` false keeps the image
// without its URL.
inline Entityset::Bookmark bookmark(std::int64_t id, bool withImage = true, bool withImageUrl = true) {
    std::optional<Entityset::Image> image;
    if (withImage) image = Entityset::Image{.id = std::nullopt, .url = withImageUrl ? std::optional(url(imagePrefix(id))) : std::nullopt};
    return Entityset::Bookmark{.recipe = Entityset::Recipe{.id = id, .image = image, .href = url(recipeLink(id))}};
}

inline Entityset::PrivateUser user(std::int64_t bookmarksCount) {
    return Entityset::PrivateUser{.id = 7, .name = "Mira", .bookmarksCount = bookmarksCount};
}

// The count on the user and the list of bookmarks are set separately and not compared, so a test
// can make them differ.
inline void signIn(FakeWidgetStore& store, std::int64_t bookmarksCount, std::vector<Entityset::Bookmark> bookmarks) {
    store.users->setElements({Storehold::Testing::FakePrivateUserDataStore::Element::success(user(bookmarksCount))});
    store.savedRecipes->bookmarks = std::move(bookmarks);
}

// Keeps the entry's order, so a comparison checks the order of recipes as well as which ones are
// there.
inline std::vector<std::int64_t> ids(const Entry& entry) {
    std::vector<std::int64_t> result;
    for (const auto& recipe : entry.recipes()) result.push_back(recipe.id());
    return result;
}

// Asks for a real entry and runs the main queue until it has come.
inline std::optional<Entry> snapshot(const TesselWidgetCore::SavedRecipesTimelineProvider& provider,
                                     const std::function<void()>& answer = {}, bool isSmall = false) {
    std::optional<Entry> entry;
    provider.entryForSnapshot(isSmall, [&](Entry value) { entry = std::move(value); });
    // Runs after the request and before the queue is pumped, which lets a test answer work that
    // the request has already started.
    if (answer) answer();
    Dispatch::MainQueue::runUntil([&] { return entry.has_value(); }, 5);
    // Empty when the wait ended without an entry, so callers should check it before use.
    return entry;
}

// Answers every fetch at once with a new picture each.
inline void answerEveryFetch(Picturebox::Testing::FakeImageController& images) {
    images.setResponder([](Picturebox::Testing::FakeImageController& controller, std::size_t index) {
        controller.succeed(index, UIKit::UIImage::make());
    });
}

} // namespace WidgetTestSupport

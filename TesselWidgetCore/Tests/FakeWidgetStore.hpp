/*
 * Lets a test play the app's database: it fills the fake users and the saved recipes through the
 * public members, and the code under test reaches the same objects through the base interface.
 * Both stores are made together with the widget store and their pointers are const, so neither
 * getter gives null.
 */
#pragma once

#include "Outside/Storehold/Testing/FakePrivateUserDataStore.hpp"
#include "TesselWidgetCore/SupportingFiles/WidgetStoreType.hpp"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

// A widget store over a fake private-user store and a list of saved recipes (or a failure),
// counting the reads of the saved recipes.
class FakeWidgetStore final : public TesselWidgetCore::WidgetStoreType {
public:
    class SavedRecipes final : public TesselWidgetCore::RecentlySavedRecipesDataStoreType {
    public:
        std::vector<Entityset::Bookmark> recentlySavedRecipes() const override {
            // Counted before the failure check, so a read that throws counts as well.
            ++reads;
            if (fails) throw std::runtime_error("the saved recipes cannot be read");
            return bookmarks;
        }

        std::vector<Entityset::Bookmark> bookmarks;
        bool fails = false;
        // Mutable because the read is const, atomic so that reads from another thread are counted
        // correctly.
        mutable std::atomic<int> reads{0};
    };

    std::shared_ptr<Storehold::PrivateUserDataReadable> privateUserDataStore() const override { return users; }
    std::shared_ptr<TesselWidgetCore::RecentlySavedRecipesDataStoreType> recentlySavedRecipesDataStore() const override {
        return savedRecipes;
    }

    const std::shared_ptr<Storehold::Testing::FakePrivateUserDataStore> users =
        std::make_shared<Storehold::Testing::FakePrivateUserDataStore>();
    const std::shared_ptr<SavedRecipes> savedRecipes = std::make_shared<SavedRecipes>();
};

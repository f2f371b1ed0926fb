#pragma once

#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/PrivateUserDataStore.hpp"
#include "TesselWidgetCore/SupportingFiles/WidgetStoreType.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace WidgetRunner {

// The widget's store over a folder laid out like the app group's container: the app's database
// "default.realm" (its private users) and "recently-saved-recipes.json" (a list of
// SavedRecipeRecord; a missing file lists nothing, a malformed or unreadable one fails the read).
class FolderWidgetStore final : public TesselWidgetCore::WidgetStoreType,
                                public TesselWidgetCore::RecentlySavedRecipesDataStoreType,
                                public std::enable_shared_from_this<FolderWidgetStore> {
public:
    static constexpr const char* savedRecipesFileName = "recently-saved-recipes.json";

    // Null, with a line in the log, when the folder is missing or holds no database: the widget
    // then has no store.
    static std::shared_ptr<FolderWidgetStore> open(const std::filesystem::path& folder, std::string apiBaseURL);

    FolderWidgetStore(const std::filesystem::path& folder, std::shared_ptr<Storehold::Database> database,
                      std::string apiBaseURL);

    std::shared_ptr<Storehold::PrivateUserDataReadable> privateUserDataStore() const override { return users_; }
    std::shared_ptr<TesselWidgetCore::RecentlySavedRecipesDataStoreType> recentlySavedRecipesDataStore() const override;
    std::vector<Entityset::Bookmark> recentlySavedRecipes() const override;

private:
    const std::filesystem::path folder_;
    const std::shared_ptr<Storehold::PrivateUserDataStore> users_;
    const std::string apiBaseURL_;
};

} // namespace WidgetRunner

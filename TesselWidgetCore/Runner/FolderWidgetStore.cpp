#include "TesselWidgetCore/Runner/FolderWidgetStore.hpp"

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/JSONDecoder.hpp"
#include "TesselWidgetCore/Runner/SavedRecipeRecord.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace WidgetRunner {

std::shared_ptr<FolderWidgetStore> FolderWidgetStore::open(const std::filesystem::path& folder, std::string apiBaseURL) {
    const auto file = folder / std::string(Storehold::Database::fileName);
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    return std::make_shared<FolderWidgetStore>(folder, Storehold::Database::make(Foundation::URL::fileURLWithPath(file.string())),
                                               std::move(apiBaseURL));
}

FolderWidgetStore::FolderWidgetStore(const std::filesystem::path& folder, std::shared_ptr<Storehold::Database> database,
                                     std::string apiBaseURL)
    : folder_(folder),
      users_(std::make_shared<Storehold::PrivateUserDataStore>(std::move(database))),
      apiBaseURL_(std::move(apiBaseURL)) {}

std::shared_ptr<TesselWidgetCore::RecentlySavedRecipesDataStoreType> FolderWidgetStore::recentlySavedRecipesDataStore() const {
    return std::const_pointer_cast<FolderWidgetStore>(shared_from_this());
}

std::vector<Entityset::Bookmark> FolderWidgetStore::recentlySavedRecipes() const {
    std::ifstream file(folder_ / savedRecipesFileName, std::ios::binary);
    if (!file) return {};
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto records = Foundation::JSONDecoder().decode<std::vector<SavedRecipeRecord>>(Foundation::Data::fromString(text));
    std::vector<Entityset::Bookmark> bookmarks;
    bookmarks.reserve(records.size());
    for (const auto& record : records) bookmarks.push_back(record.bookmark(apiBaseURL_));
    return bookmarks;
}

} // namespace WidgetRunner

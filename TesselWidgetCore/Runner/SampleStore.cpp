/*
 * Writes a fixed sample into a folder so that FolderWidgetStore can open it like a real one. The
 * saved recipes go out first as raw JSON text, then the database is made beside them and receives
 * one private user decoded from JSON. Both file names come from the classes that own them, so
 * writer and reader agree.
 */
#include "TesselWidgetCore/Runner/SampleStore.hpp"

#include "Outside/Entityset/PrivateUser.hpp"
#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/PrivateUserDataStore.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselWidgetCore/Runner/FolderWidgetStore.hpp"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace WidgetRunner {

namespace {

constexpr std::string_view privateUser = R"({
  "id": 4201, "name": "Sample Cook", "kitova_id": "samplecook", "is_registered": true,
  "bookmarks_count": 12, "published_recipes_count": 3, "follower_count": 8, "followee_count": 5,
  "is_2d7s_user": false, "is_ps_ready_user": false
})";

// The links are relative, so they resolve against the API base URL when read. Recipe 302 has no
// image_url, which exercises a bookmark without a picture.
constexpr std::string_view savedRecipes = R"([
  {"id": 301, "href": "/recipes/301", "image_url": "/images/saved-301"},
  {"id": 302, "href": "/recipes/302"},
  {"id": 303, "href": "/recipes/303", "image_url": "/images/saved-303"},
  {"id": 304, "href": "/recipes/304", "image_url": "/images/saved-304"},
  {"id": 305, "href": "/recipes/305", "image_url": "/images/saved-305"},
  {"id": 306, "href": "/recipes/306", "image_url": "/images/saved-306"}
]
)";

} // namespace

void SampleStore::write(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    {
        // Truncating replaces an earlier list instead of leaving its tail behind. The block closes
        // the file before the database is made.
        std::ofstream file(folder / FolderWidgetStore::savedRecipesFileName, std::ios::binary | std::ios::trunc);
        file << savedRecipes;
        if (!file) throw std::runtime_error("cannot write the sample's saved recipes");
    }
    const auto database = Storehold::Database::make(
        Foundation::URL::fileURLWithPath((folder / std::string(Storehold::Database::fileName)).string()));
    Storehold::PrivateUserDataStore users(database);
    users.storePrivateUser(Foundation::JSONDecoder().decode<Entityset::PrivateUser>(Foundation::Data::fromString(privateUser)));
}

} // namespace WidgetRunner

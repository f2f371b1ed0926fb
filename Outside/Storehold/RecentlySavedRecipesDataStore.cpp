#include "Outside/Storehold/RecentlySavedRecipesDataStore.hpp"

#include "Outside/Storehold/DatabaseError.hpp"
#include "Platform/Foundation/CodingKeys.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/JSONDecoder.hpp"
#include "Platform/Foundation/JSONEncoder.hpp"

#include <optional>
#include <string>
#include <utility>

namespace Storehold {

namespace {

using Entityset::Bookmark;
using Element = ResultsCollection<Bookmark>::Element;

// The part of a bookmark a row keeps beside its key columns.
struct StoredRecipe {
    std::optional<std::string> title{};
    std::optional<Entityset::Image> image{};
    std::optional<Foundation::URL> href{};
    std::optional<Foundation::Date> visitedAt{};

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("title", &StoredRecipe::title), Foundation::key("image", &StoredRecipe::image),
        Foundation::key("href", &StoredRecipe::href), Foundation::key("visited_at", &StoredRecipe::visitedAt));
};

Element decode(std::int64_t recipeId, std::optional<std::int64_t> bookmarkId, std::string_view json) {
    try {
        auto stored = Foundation::JSONDecoder().decode<StoredRecipe>(Foundation::Data(json.data(), json.size()));
        // Written with every row; a row without it was not written by this store.
        if (!stored.href) return Element::failure(Base::makeAnyError(DatabaseError(DatabaseError::Kind::corrupt, 0, "a recently saved recipe without a link")));
        Entityset::Recipe recipe{
            .id = recipeId, .title = std::move(stored.title), .image = std::move(stored.image), .href = *stored.href};
        return Element::success(Bookmark{.id = bookmarkId, .recipe = std::move(recipe), .visitedAt = stored.visitedAt});
    } catch (const Base::Error& error) {
        return Element::failure(Base::makeAnyError(error));
    }
}

std::string encode(const Bookmark& bookmark) {
    const StoredRecipe stored{.title = bookmark.recipe->title,
                              .image = bookmark.recipe->image,
                              .href = bookmark.recipe->href,
                              .visitedAt = bookmark.visitedAt};
    return std::string(Foundation::JSONEncoder().encode(stored).stringView());
}

// Encodes before the transaction, so that a bookmark that cannot be encoded changes nothing.
void insertAll(DatabaseConnection& connection, const std::vector<Bookmark>& bookmarks,
               const std::vector<std::string>& encoded) {
    static constexpr const char* sql =
        "INSERT INTO recently_saved_recipes (recipe_id, bookmark_id, sequence, data) "
        "VALUES (?1, ?2, (SELECT IFNULL(MAX(sequence), 0) + 1 FROM recently_saved_recipes), ?3) "
        "ON CONFLICT (recipe_id) DO UPDATE SET bookmark_id = excluded.bookmark_id, "
        "sequence = excluded.sequence, data = excluded.data";
    std::size_t index = 0;
    for (const auto& bookmark : bookmarks) {
        if (!bookmark.recipe) continue;
        auto upsert = connection.prepare(sql);
        upsert.bindInt64(1, bookmark.recipe->id);
        if (bookmark.id) upsert.bindInt64(2, *bookmark.id);
        else upsert.bindNull(2);
        upsert.bindText(3, encoded[index++]);
        upsert.run();
    }
}

std::vector<std::string> encodeAll(const std::vector<Bookmark>& bookmarks) {
    std::vector<std::string> encoded;
    encoded.reserve(bookmarks.size());
    for (const auto& bookmark : bookmarks)
        if (bookmark.recipe) encoded.push_back(encode(bookmark));
    return encoded;
}

} // namespace

RecentlySavedRecipesDataStore::RecentlySavedRecipesDataStore(std::shared_ptr<Database> database)
    : database_(std::move(database)),
      bookmarks_(database_->results<Bookmark>(&RecentlySavedRecipesDataStore::readAll)) {}

ResultsCollection<Bookmark>::Elements RecentlySavedRecipesDataStore::readAll(DatabaseConnection& connection) {
    ResultsCollection<Bookmark>::Elements bookmarks;
    auto select = connection.prepare(
        "SELECT recipe_id, bookmark_id, data FROM recently_saved_recipes "
        "ORDER BY bookmark_id IS NULL, bookmark_id DESC, sequence ASC");
    while (select.step()) {
        std::optional<std::int64_t> bookmarkId;
        if (!select.isNull(1)) bookmarkId = select.int64Column(1);
        bookmarks.push_back(decode(select.int64Column(0), bookmarkId, select.textColumn(2)));
    }
    return bookmarks;
}

ResultsCollection<Bookmark> RecentlySavedRecipesDataStore::recentlySavedRecipes() {
    return bookmarks_;
}

std::shared_ptr<HandlerToken> RecentlySavedRecipesDataStore::observeRecentlySavedRecipes(Handler handler) {
    return database_->observe<Bookmark>(tableName, &RecentlySavedRecipesDataStore::readAll, std::move(handler));
}

void RecentlySavedRecipesDataStore::replaceRecentlySavedRecipes(const std::vector<Bookmark>& bookmarks) {
    const auto encoded = encodeAll(bookmarks);
    database_->write([&](DatabaseConnection& connection) {
        // With a WHERE, SQLite deletes row by row and the change is seen by observers.
        connection.prepare("DELETE FROM recently_saved_recipes WHERE recipe_id IS NOT NULL").run();
        insertAll(connection, bookmarks, encoded);
    });
}

void RecentlySavedRecipesDataStore::addRecentlySavedRecipes(const std::vector<Bookmark>& bookmarks) {
    const auto encoded = encodeAll(bookmarks);
    if (encoded.empty()) return;
    database_->write([&](DatabaseConnection& connection) { insertAll(connection, bookmarks, encoded); });
}

void RecentlySavedRecipesDataStore::removeRecentlySavedRecipe(std::int64_t recipeId) {
    database_->write([&](DatabaseConnection& connection) {
        auto remove = connection.prepare("DELETE FROM recently_saved_recipes WHERE recipe_id = ?1");
        remove.bindInt64(1, recipeId);
        remove.run();
    });
}

} // namespace Storehold

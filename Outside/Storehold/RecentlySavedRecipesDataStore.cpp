#include "Outside/Storehold/RecentlySavedRecipesDataStore.hpp"

#include "Outside/Storehold/DatabaseError.hpp"
#include "Outside/Storehold/Detail/SavedRecipesSource.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include <optional>
#include <string>
#include <string_view>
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

// A row keeps its place among the rows of the same bookmark id by its sequence, the next one in
// that group: the index on (bookmark_id, sequence) finds it without a scan of the table. (Asked
// for apart: a RETURNING clause costs the upsert a temporary table and a savepoint.)
constexpr std::string_view nextSequenceSQL =
    "SELECT IFNULL(MAX(sequence), 0) + 1 FROM recently_saved_recipes WHERE bookmark_id IS ?1";
constexpr std::string_view upsertSQL =
    "INSERT INTO recently_saved_recipes (recipe_id, bookmark_id, sequence, data) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (recipe_id) DO UPDATE SET bookmark_id = excluded.bookmark_id, "
    "sequence = excluded.sequence, data = excluded.data";

struct EncodedRow {
    std::int64_t recipeId;
    std::optional<std::int64_t> bookmarkId;
    std::string data;
};

// Encodes before the transaction, so that a bookmark that cannot be encoded changes nothing.
std::vector<EncodedRow> encodeAll(const std::vector<Bookmark>& bookmarks) {
    std::vector<EncodedRow> encoded;
    encoded.reserve(bookmarks.size());
    for (const auto& bookmark : bookmarks)
        if (bookmark.recipe) encoded.push_back({bookmark.recipe->id, bookmark.id, encode(bookmark)});
    return encoded;
}

// Returns each row's sequence.
std::vector<std::int64_t> insertAll(DatabaseConnection& connection, const std::vector<EncodedRow>& rows) {
    std::vector<std::int64_t> sequences;
    sequences.reserve(rows.size());
    for (const auto& row : rows) {
        std::int64_t sequence = 1;
        {
            auto next = connection.prepare(nextSequenceSQL);
            if (row.bookmarkId) next.bindInt64(1, *row.bookmarkId);
            else next.bindNull(1);
            if (next.step()) sequence = next.int64Column(0);
        }
        auto upsert = connection.prepare(upsertSQL);
        upsert.bindInt64(1, row.recipeId);
        if (row.bookmarkId) upsert.bindInt64(2, *row.bookmarkId);
        else upsert.bindNull(2);
        upsert.bindInt64(3, sequence).bindText(4, row.data);
        upsert.run();
        sequences.push_back(sequence);
    }
    return sequences;
}

} // namespace

RecentlySavedRecipesDataStore::RecentlySavedRecipesDataStore(std::shared_ptr<Database> database)
    : database_(std::move(database)),
      cache_(std::make_shared<detail::SavedRecipesCache>(std::string(tableName), &RecentlySavedRecipesDataStore::readAll)),
      bookmarks_(std::make_shared<const detail::SavedRecipesSource>(database_, cache_)) {}

std::vector<detail::SavedRecipeList::Row> RecentlySavedRecipesDataStore::readAll(DatabaseConnection& connection) {
    std::vector<detail::SavedRecipeList::Row> rows;
    // The order of SavedRecipeList::Key.
    auto select = connection.prepare(
        "SELECT recipe_id, bookmark_id, sequence, data FROM recently_saved_recipes "
        "ORDER BY bookmark_id IS NULL, bookmark_id DESC, sequence ASC, recipe_id ASC");
    while (select.step()) {
        detail::SavedRecipeList::Key key{.sequence = select.int64Column(2), .recipeId = select.int64Column(0)};
        if (!select.isNull(1)) key.bookmarkId = select.int64Column(1);
        rows.push_back({key, decode(key.recipeId, key.bookmarkId, select.textColumn(3))});
    }
    return rows;
}

ResultsCollection<Bookmark> RecentlySavedRecipesDataStore::recentlySavedRecipes() {
    return bookmarks_;
}

std::shared_ptr<HandlerToken> RecentlySavedRecipesDataStore::observeRecentlySavedRecipes(Handler handler) {
    // The database is the report's own: an observation does not keep the database open.
    Database::MakeSource<Bookmark> makeSource = [cache = cache_](const std::shared_ptr<Database>& database) {
        return std::make_shared<const detail::SavedRecipesSource>(database, cache);
    };
    return database_->observeSource<Bookmark>(tableName, std::move(makeSource), std::move(handler));
}

void RecentlySavedRecipesDataStore::replaceRecentlySavedRecipes(const std::vector<Bookmark>& bookmarks) {
    const auto encoded = encodeAll(bookmarks);
    database_->write([&](DatabaseConnection& connection) {
        // With a WHERE, SQLite deletes row by row and the change is seen by observers.
        connection.prepare("DELETE FROM recently_saved_recipes WHERE recipe_id IS NOT NULL").run();
        // Every row changes: the cache reads the table again when next used.
        insertAll(connection, encoded);
    });
}

void RecentlySavedRecipesDataStore::addRecentlySavedRecipes(const std::vector<Bookmark>& bookmarks) {
    const auto encoded = encodeAll(bookmarks);
    if (encoded.empty()) return;
    // The rows as a read would decode them, made before the transaction; only worth it when a
    // list is kept.
    std::vector<Element> decoded;
    if (cache_->isLoaded()) {
        decoded.reserve(encoded.size());
        for (const auto& row : encoded) decoded.push_back(decode(row.recipeId, row.bookmarkId, row.data));
    }
    database_->write([&](DatabaseConnection& connection) {
        const auto sequences = insertAll(connection, encoded);
        if (decoded.empty()) return;
        std::vector<detail::SavedRecipeList::Row> rows;
        rows.reserve(encoded.size());
        for (std::size_t index = 0; index < encoded.size(); ++index) {
            rows.push_back({{encoded[index].bookmarkId, sequences[index], encoded[index].recipeId}, decoded[index]});
        }
        cache_->afterCommit(*database_, std::move(rows), {});
    });
}

void RecentlySavedRecipesDataStore::removeRecentlySavedRecipe(std::int64_t recipeId) {
    database_->write([&](DatabaseConnection& connection) {
        auto remove = connection.prepare("DELETE FROM recently_saved_recipes WHERE recipe_id = ?1");
        remove.bindInt64(1, recipeId);
        remove.run();
        if (connection.changes() > 0 && cache_->isLoaded()) cache_->afterCommit(*database_, {}, {recipeId});
    });
}

} // namespace Storehold

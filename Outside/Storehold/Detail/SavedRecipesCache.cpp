/*
 * Keeps one list version, the stamp it belongs to and a map from recipe id to key. Loading reads
 * the table again only when the database hands over a connection; otherwise the kept list is the
 * answer. A committed write is applied to the kept list when its starting stamp matches, and a
 * cleared stamp sends the next load back to the table.
 */
#include "Outside/Storehold/Detail/SavedRecipesCache.hpp"

#include <algorithm>
#include <exception>
#include <utility>

namespace Storehold::detail {

std::shared_ptr<const SavedRecipeList> SavedRecipesCache::load(Database& database) {
    std::shared_ptr<const SavedRecipeList> current;
    database.readIfChanged(table_, stamp_, [&](DatabaseConnection* connection) {
        if (connection) {
            auto rows = readAll_(*connection);
            std::unordered_map<std::int64_t, SavedRecipeList::Key> keys;
            keys.reserve(rows.size());
            // Comes before the rows are moved into the list. Reading into locals also means that a
            // read that throws leaves the kept list and map as they were.
            for (const auto& row : rows) keys.emplace(row.key.recipeId, row.key);
            list_ = std::make_shared<const SavedRecipeList>(std::move(rows));
            keys_ = std::move(keys);
            loaded_.store(true, std::memory_order_release);
        }
        current = list_;
    });
    return current;
}

void SavedRecipesCache::afterCommit(Database& database, std::vector<SavedRecipeList::Row> written,
                                    std::vector<std::int64_t> removedRecipeIds) {
    // The shared reference keeps the cache alive until the commit is reported, so the cache itself
    // must be owned by a shared pointer.
    database.afterCommit(table_, [self = shared_from_this(), written = std::move(written),
                                  removed = std::move(removedRecipeIds)](const Database::Stamp& before,
                                                                          const Database::Stamp& after) mutable {
        self->apply(before, after, written, removed);
    });
}

void SavedRecipesCache::apply(const Database::Stamp& before, const Database::Stamp& after,
                              std::vector<SavedRecipeList::Row>& written,
                              const std::vector<std::int64_t>& removedRecipeIds) {
    // Not what this write started from: the next load reads the table.
    if (!(stamp_ == before)) return;
    // Cleared before any work, so each early way out below leaves the cache marked as out of date.
    stamp_ = Database::Stamp{};
    // A write of many rows is as cheap to read again as to apply row by row.
    if (written.size() + removedRecipeIds.size() > std::max<std::size_t>(64, list_->count() / 8)) return;
    try {
        // The list changes in a local while the key map changes in place, so after a failure the
        // two may disagree until a load rebuilds both.
        auto list = list_;
        const auto leave = [&](std::int64_t recipeId) {
            const auto found = keys_.find(recipeId);
            if (found == keys_.end()) return;
            list = list->removing(found->second);
            keys_.erase(found);
        };
        for (auto& row : written) {
            // The old row can have a different key, so it is found through the map and taken out
            // before the new one goes in.
            leave(row.key.recipeId);
            keys_.emplace(row.key.recipeId, row.key);
            list = list->inserting(std::move(row));
        }
        // Runs after the written rows, so a recipe in both sets ends up removed; an id not listed
        // is skipped.
        for (const auto recipeId : removedRecipeIds) leave(recipeId);
        list_ = std::move(list);
        stamp_ = after;
    } catch (const std::exception&) {
        // Out of memory halfway: the stamp stays cleared and the next load reads the table.
    }
}

} // namespace Storehold::detail

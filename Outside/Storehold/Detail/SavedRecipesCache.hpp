#pragma once

#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/Detail/SavedRecipeList.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Storehold::detail {

// What the recently-saved recipes store read of its table, kept up to date with the store's own
// writes: after a write of a few rows the list is the old one with those rows in their places, so
// neither the live collection nor an observer reads or decodes the rest again. Any change the
// cache was not told of (another process, a recovery, a write of many rows) makes the next load
// read the whole table.
class SavedRecipesCache : public std::enable_shared_from_this<SavedRecipesCache> {
public:
    using ReadAll = std::vector<SavedRecipeList::Row> (*)(DatabaseConnection& connection);

    SavedRecipesCache(std::string table, ReadAll readAll) : table_(std::move(table)), readAll_(readAll) {}

    // The list as the table holds it now. Throws as a read does.
    std::shared_ptr<const SavedRecipeList> load(Database& database);
    // Before the first load there is nothing to keep up to date, and writes need not say what
    // they did.
    bool isLoaded() const { return loaded_.load(std::memory_order_acquire); }
    // Inside the work of a write of the table: once it commits, the written rows take their places
    // (one of a recipe already listed replaces it) and the rows of the removed recipes leave.
    void afterCommit(Database& database, std::vector<SavedRecipeList::Row> written,
                     std::vector<std::int64_t> removedRecipeIds);

private:
    void apply(const Database::Stamp& before, const Database::Stamp& after, std::vector<SavedRecipeList::Row>& written,
               const std::vector<std::int64_t>& removedRecipeIds);

    const std::string table_;
    const ReadAll readAll_;
    std::atomic<bool> loaded_{false};

    // Guarded by the database's lock.
    Database::Stamp stamp_;
    std::shared_ptr<const SavedRecipeList> list_ = std::make_shared<const SavedRecipeList>();
    std::unordered_map<std::int64_t, SavedRecipeList::Key> keys_;
};

} // namespace Storehold::detail

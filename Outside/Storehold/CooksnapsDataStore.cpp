/*
 * Keeps the id and text of cooksnaps in one table and tells observers what each write changed.
 * Single items go through the same batch path as lists. Changes are collected inside the
 * transaction and posted after the write has returned, so a write that throws reports nothing and
 * an observer that reads back finds the committed rows.
 */
#include "Outside/Storehold/CooksnapsDataStore.hpp"

#include "Outside/Storehold/DatabaseConnection.hpp"
#include "Outside/Storehold/Statement.hpp"

#include <utility>

namespace Storehold {

CooksnapsDataStore::CooksnapsDataStore(std::shared_ptr<Database> database) : database_(std::move(database)) {}

std::shared_ptr<HandlerToken> CooksnapsDataStore::observeCooksnaps(ChangeHandler handler) {
    return observers_.add(std::move(handler));
}

void CooksnapsDataStore::storeCooksnaps(const std::vector<CooksnapsDataStoreItem>& items) {
    // Spares an empty list a transaction and an empty report.
    if (items.empty()) return;
    Changes changes = database_->write([&](DatabaseConnection& connection) {
        // Local to the work, which Database may run a second time after a recovery: the repeat
        // must not inherit entries from the failed run.
        Changes written;
        for (const auto& item : items) {
            bool existed = false;
            {
                // Asked before the upsert, which succeeds either way and would not reveal whether
                // the row was there.
                auto select = connection.prepare("SELECT 1 FROM cooksnaps WHERE id = ?1");
                select.bindInt64(1, item.id);
                existed = select.step();
            }
            auto upsert = connection.prepare(
                "INSERT INTO cooksnaps (id, body) VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET body = excluded.body");
            upsert.bindInt64(1, item.id).bindText(2, item.body);
            upsert.run();
            // A cooksnap new in this write stays an insertion however often the write repeats it.
            const auto change = existed ? CooksnapsDataStoreChange::updated : CooksnapsDataStoreChange::inserted;
            written.try_emplace(item.id, change);
        }
        return written;
    });
    observers_.post(std::move(changes));
}

void CooksnapsDataStore::storeCooksnap(const Entityset::Comment& comment) {
    storeCooksnaps({CooksnapsDataStoreItem{comment.id, comment.body}});
}

void CooksnapsDataStore::removeCooksnap(std::int64_t id) {
    const bool removed = database_->write([&](DatabaseConnection& connection) {
        auto remove = connection.prepare("DELETE FROM cooksnaps WHERE id = ?1");
        remove.bindInt64(1, id);
        remove.run();
        // Counts the rows the DELETE removed: 0 for an unknown id, and then nothing is posted.
        return connection.changes() > 0;
    });
    if (removed) observers_.post({{id, CooksnapsDataStoreChange::removed}});
}

std::vector<CooksnapsDataStoreItem> CooksnapsDataStore::cooksnaps() const {
    return database_->read([](DatabaseConnection& connection) {
        std::vector<CooksnapsDataStoreItem> items;
        // The explicit order makes the result independent of how SQLite happens to walk the table.
        auto select = connection.prepare("SELECT id, body FROM cooksnaps ORDER BY id");
        while (select.step()) items.push_back({select.int64Column(0), std::string(select.textColumn(1))});
        return items;
    });
}

std::optional<CooksnapsDataStoreItem> CooksnapsDataStore::cooksnap(std::int64_t id) const {
    return database_->read([id](DatabaseConnection& connection) -> std::optional<CooksnapsDataStoreItem> {
        auto select = connection.prepare("SELECT body FROM cooksnaps WHERE id = ?1");
        select.bindInt64(1, id);
        if (!select.step()) return std::nullopt;
        // The text is copied into a string of its own before the statement goes out of scope.
        return CooksnapsDataStoreItem{id, std::string(select.textColumn(0))};
    });
}

} // namespace Storehold

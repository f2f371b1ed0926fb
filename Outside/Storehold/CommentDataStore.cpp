/*
 * Keeps comments as JSON rows in the comments table and tells observers what each write changed.
 * Saving encodes everything first, writes the rows in one transaction and posts the changes once
 * the write has returned, so a write that throws reports nothing. Reading copes with failure by
 * itself: database and decoding errors are logged and come back as an absent comment.
 */
#include "Outside/Storehold/CommentDataStore.hpp"

#include "Outside/Storehold/DatabaseConnection.hpp"
#include "Outside/Storehold/Detail/StoredCommentTree.hpp"
#include "Outside/Storehold/Statement.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"

#include <string>
#include <utility>

namespace Storehold {

namespace {

const Foundation::OSLog& storeLog() {
    static const Foundation::OSLog log("Storehold", "CommentDataStore");
    return log;
}

} // namespace

CommentDataStore::CommentDataStore(std::shared_ptr<Database> database) : database_(std::move(database)) {}

std::optional<Entityset::Comment> CommentDataStore::comment(std::int64_t id) {
    try {
        const auto data = database_->read([id](DatabaseConnection& connection) -> std::optional<Foundation::Data> {
            // A row marked deleted is filtered out here, so it looks the same as a missing one.
            auto select = connection.prepare("SELECT data FROM comments WHERE id = ?1 AND deleted = 0");
            select.bindInt64(1, id);
            if (!select.step()) return std::nullopt;
            const std::string_view json = select.textColumn(0);
            return Foundation::Data(json.data(), json.size());
        });
        if (!data) return std::nullopt;
        // Decoded after the read has ended, so parsing does not prolong its transaction; a
        // decoding error lands in the same handler below.
        return detail::decodeStoredComment(*data);
    } catch (const Base::Error& error) {
        storeLog().log(Foundation::OSLogType::error, "Could not read stored comment %lld: %{public}@",
                       static_cast<long long>(id), error.debugDescription());
        return std::nullopt;
    }
}

std::shared_ptr<HandlerToken> CommentDataStore::observeChanges(ChangeHandler handler) {
    return observers_.add(std::move(handler));
}

void CommentDataStore::saveComments(const std::vector<Entityset::Comment>& comments) {
    if (comments.empty()) return;
    // Encoded before the transaction, so that a failing comment writes nothing.
    std::vector<std::string> rows;
    rows.reserve(comments.size());
    for (const auto& comment : comments) rows.emplace_back(detail::encodeStoredComment(comment).stringView());

    Changes changes = database_->write([&](DatabaseConnection& connection) {
        // Created inside the work, because Database may run the work again after a recovery and
        // the second run must start empty.
        Changes written;
        for (std::size_t index = 0; index < comments.size(); ++index) {
            const std::int64_t id = comments[index].id;
            bool existed = false;
            {
                // The upsert alone does not tell an insertion from an update, so existence is
                // asked first. The scope ends this statement before the next is prepared.
                auto select = connection.prepare("SELECT 1 FROM comments WHERE id = ?1");
                select.bindInt64(1, id);
                existed = select.step();
            }
            auto upsert = connection.prepare("INSERT INTO comments (id, deleted, data) VALUES (?1, 0, ?2) "
                                             "ON CONFLICT (id) DO UPDATE SET data = excluded.data");
            upsert.bindInt64(1, id).bindText(2, rows[index]);
            upsert.run();
            // The first entry for an id wins. If a new id 7 comes twice in the list, the second
            // pass finds the row and computes updated, but inserted stays; the row keeps the later
            // data.
            written.try_emplace(id, existed ? CommentDataStoreChange::updated : CommentDataStoreChange::inserted);
        }
        return written;
    });
    observers_.post(std::move(changes));
}

void CommentDataStore::markCommentAsDeleted(std::int64_t id) {
    const bool marked = database_->write([id](DatabaseConnection& connection) {
        // The condition on deleted makes a repeated call, or an unknown id, change no row, so the
        // deletion is reported once.
        auto update = connection.prepare("UPDATE comments SET deleted = 1 WHERE id = ?1 AND deleted = 0");
        update.bindInt64(1, id);
        update.run();
        return connection.changes() > 0;
    });
    if (marked) observers_.post({{id, CommentDataStoreChange::deleted}});
}

} // namespace Storehold

#pragma once

#include "Outside/Storehold/CommentDataStoreProtocol.hpp"
#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/Detail/ChangeObservers.hpp"

#include <memory>
#include <string_view>

namespace Storehold {

// The comment store over the app database: one row per comment id with the comment's thread as
// JSON and a deleted mark. A comment marked deleted keeps its row but reads as absent; saving it
// again does not clear the mark. Each write's changes are reported by id on the main queue after
// it commits. Writes throw DatabaseError or Foundation::EncodingError.
class CommentDataStore final : public CommentDataStoreProtocol {
public:
    static constexpr std::string_view tableName = "comments";

    explicit CommentDataStore(std::shared_ptr<Database> database);

    // Absent also when the stored row no longer decodes, or the database cannot be read.
    std::optional<Entityset::Comment> comment(std::int64_t id) override;
    std::shared_ptr<HandlerToken> observeChanges(ChangeHandler handler) override;
    void saveComments(const std::vector<Entityset::Comment>& comments) override;
    void markCommentAsDeleted(std::int64_t id) override;

private:
    std::shared_ptr<Database> database_;
    detail::ChangeObservers<Changes> observers_;
};

} // namespace Storehold

#pragma once

#include "Outside/Entityset/Bookmark.hpp"
#include "Outside/Storehold/ResultsCollection.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Storehold::detail {

// The recently saved recipes in the store's order, immutable, in chunks that versions share: a
// version with one row more or less copies one chunk and the table of chunks, not the rows, so a
// change of one row costs the same at ten rows as at a hundred thousand.
class SavedRecipeList {
public:
    using Element = ResultsCollection<Entityset::Bookmark>::Element;
    using Elements = ResultsCollection<Entityset::Bookmark>::Elements;

    // A row's place: rows with a bookmark id first, the highest first, then in the order written
    // (the sequence), then by recipe. Unique per row.
    struct Key {
        std::optional<std::int64_t> bookmarkId{};
        std::int64_t sequence = 0;
        std::int64_t recipeId = 0;

        bool operator==(const Key&) const = default;
        friend bool operator<(const Key& left, const Key& right);
    };
    struct Row {
        Key key;
        Element element;
    };

    // Empty.
    SavedRecipeList() = default;
    // From rows already in order.
    explicit SavedRecipeList(std::vector<Row> rows);

    // With the row in its place; its key is not in this list.
    std::shared_ptr<const SavedRecipeList> inserting(Row row) const;
    // Without the row of this key, which is in this list.
    std::shared_ptr<const SavedRecipeList> removing(const Key& key) const;

    std::size_t count() const { return ends_.empty() ? 0 : ends_.back(); }
    // Null past the end.
    const Element* element(std::size_t index) const;
    // All the elements, built once on first use.
    std::shared_ptr<const Elements> elements() const;

private:
    using Chunk = std::vector<std::shared_ptr<const Row>>;

    // The chunk where a row of this key is or belongs.
    std::size_t chunkFor(const Key& key) const;
    void countRows();

    std::vector<std::shared_ptr<const Chunk>> chunks_;
    // ends_[i]: the rows in chunks 0 to i.
    std::vector<std::size_t> ends_;

    mutable std::once_flag built_;
    mutable std::shared_ptr<const Elements> elements_;
};

} // namespace Storehold::detail

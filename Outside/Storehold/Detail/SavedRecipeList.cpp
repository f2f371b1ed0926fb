/*
 * Keeps rows in key order as a table of shared chunks, with running row totals beside it. A key is
 * found by binary search over the chunks' last rows and then within one chunk; an index is found
 * through the totals. Inserting and removing build a new list that copies the one affected chunk
 * and shares the others, then recount. All of this relies on no chunk being empty and on a
 * published list never changing.
 */
#include "Outside/Storehold/Detail/SavedRecipeList.hpp"

#include "Platform/Base/Assertions.hpp"

#include <algorithm>
#include <utility>

namespace Storehold::detail {

namespace {

// Small enough that copying a chunk is cheap, large enough that the table of chunks stays short.
constexpr std::size_t chunkSize = 128;

} // namespace

// Ids 9 and 7 and a missing id sort as 9, 7, missing. Two rows without an id compare equal on the
// second line, so the empty optionals are not dereferenced and the lower sequence wins.
bool operator<(const SavedRecipeList::Key& left, const SavedRecipeList::Key& right) {
    if (left.bookmarkId.has_value() != right.bookmarkId.has_value()) return left.bookmarkId.has_value();
    if (left.bookmarkId != right.bookmarkId) return *left.bookmarkId > *right.bookmarkId;
    if (left.sequence != right.sequence) return left.sequence < right.sequence;
    return left.recipeId < right.recipeId;
}

SavedRecipeList::SavedRecipeList(std::vector<Row> rows) {
    // Rounds up: 300 rows give 427 / 128 = 3 chunks, of 128, 128 and 44 rows.
    chunks_.reserve((rows.size() + chunkSize - 1) / chunkSize);
    for (std::size_t start = 0; start < rows.size(); start += chunkSize) {
        auto chunk = std::make_shared<Chunk>();
        const std::size_t end = std::min(rows.size(), start + chunkSize);
        chunk->reserve(end - start);
        for (std::size_t index = start; index < end; ++index)
            chunk->push_back(std::make_shared<const Row>(std::move(rows[index])));
        chunks_.push_back(std::move(chunk));
    }
    countRows();
}

void SavedRecipeList::countRows() {
    ends_.clear();
    ends_.reserve(chunks_.size());
    std::size_t total = 0;
    // Chunks of 128, 128 and 44 rows give the ends 128, 256 and 300.
    for (const auto& chunk : chunks_) ends_.push_back(total += chunk->size());
}

// Needs at least one chunk, since the size minus one would wrap around on an empty table; both
// callers deal with the empty list first.
std::size_t SavedRecipeList::chunkFor(const Key& key) const {
    // The first chunk whose last row is not before the key; past every chunk, the last one.
    const auto found = std::partition_point(chunks_.begin(), chunks_.end(),
                                            [&](const auto& chunk) { return chunk->back()->key < key; });
    // A key after every row belongs at the end of the last chunk, so appended rows fill that chunk
    // instead of starting new ones.
    if (found == chunks_.end()) return chunks_.size() - 1;
    return static_cast<std::size_t>(found - chunks_.begin());
}

std::shared_ptr<const SavedRecipeList> SavedRecipeList::inserting(Row row) const {
    auto list = std::make_shared<SavedRecipeList>();
    auto inserted = std::make_shared<const Row>(std::move(row));
    if (chunks_.empty()) {
        list->chunks_.push_back(std::make_shared<const Chunk>(Chunk{std::move(inserted)}));
        list->countRows();
        return list;
    }
    const std::size_t at = chunkFor(inserted->key);
    Chunk chunk = *chunks_[at];
    const auto place = std::partition_point(chunk.begin(), chunk.end(),
                                            [&](const auto& existing) { return existing->key < inserted->key; });
    chunk.insert(place, std::move(inserted));

    // One more than now, in case the changed chunk splits.
    list->chunks_.reserve(chunks_.size() + 1);
    list->chunks_.assign(chunks_.begin(), chunks_.begin() + static_cast<std::ptrdiff_t>(at));
    // Rows arrive one at a time, so a chunk splits on reaching 256 and leaves two halves of 128,
    // each with room to grow before the next split.
    if (chunk.size() >= 2 * chunkSize) {
        const auto middle = chunk.begin() + static_cast<std::ptrdiff_t>(chunk.size() / 2);
        list->chunks_.push_back(std::make_shared<const Chunk>(chunk.begin(), middle));
        list->chunks_.push_back(std::make_shared<const Chunk>(middle, chunk.end()));
    } else {
        list->chunks_.push_back(std::make_shared<const Chunk>(std::move(chunk)));
    }
    list->chunks_.insert(list->chunks_.end(), chunks_.begin() + static_cast<std::ptrdiff_t>(at) + 1, chunks_.end());
    list->countRows();
    return list;
}

std::shared_ptr<const SavedRecipeList> SavedRecipeList::removing(const Key& key) const {
    Base::precondition(!chunks_.empty(), "SavedRecipeList: removing from an empty list");
    const std::size_t at = chunkFor(key);
    Chunk chunk = *chunks_[at];
    const auto place =
        std::partition_point(chunk.begin(), chunk.end(), [&](const auto& existing) { return existing->key < key; });
    // If the list holds the key, it is in the chunk that was searched; a key after the last row
    // ends at the chunk's end, which must be ruled out before the dereference.
    Base::precondition(place != chunk.end() && (*place)->key == key, "SavedRecipeList: removing a row it does not hold");
    chunk.erase(place);

    auto list = std::make_shared<SavedRecipeList>();
    list->chunks_.reserve(chunks_.size());
    list->chunks_.assign(chunks_.begin(), chunks_.begin() + static_cast<std::ptrdiff_t>(at));
    // An emptied chunk goes: every chunk keeps a last row to search by.
    if (!chunk.empty()) list->chunks_.push_back(std::make_shared<const Chunk>(std::move(chunk)));
    list->chunks_.insert(list->chunks_.end(), chunks_.begin() + static_cast<std::ptrdiff_t>(at) + 1, chunks_.end());
    list->countRows();
    return list;
}

// The pointer leads into a row this list shares, so the caller must keep the list while using it.
const SavedRecipeList::Element* SavedRecipeList::element(std::size_t index) const {
    if (index >= count()) return nullptr;
    // The first end greater than the index marks the chunk. With ends 128, 256 and 300, index 128
    // falls in chunk 1, which starts at 128, so it is that chunk's row 0.
    const auto chunk = static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), index) - ends_.begin());
    const std::size_t start = chunk == 0 ? 0 : ends_[chunk - 1];
    return &(*chunks_[chunk])[index - start]->element;
}

std::shared_ptr<const SavedRecipeList::Elements> SavedRecipeList::elements() const {
    // Threads that ask at the same time wait for one build. If the build throws, the flag stays
    // unset and the next call tries again.
    std::call_once(built_, [&] {
        auto all = std::make_shared<Elements>();
        all->reserve(count());
        for (const auto& chunk : chunks_)
            for (const auto& row : *chunk) all->push_back(row->element);
        elements_ = std::move(all);
    });
    return elements_;
}

} // namespace Storehold::detail

#pragma once

#include "Outside/Entityset/Bookmark.hpp"
#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/Detail/SavedRecipesCache.hpp"

#include <cstddef>
#include <memory>
#include <optional>

namespace Storehold::detail {

// The recently saved recipes as a live collection reads them: through the store's cache, so that
// a count or one element does not build the whole list.
class SavedRecipesSource final : public Database::CheckedSource<Entityset::Bookmark> {
public:
    using Element = ResultsCollection<Entityset::Bookmark>::Element;
    using Elements = ResultsCollection<Entityset::Bookmark>::Elements;

    SavedRecipesSource(std::shared_ptr<Database> database, std::shared_ptr<SavedRecipesCache> cache)
        : database_(std::move(database)), cache_(std::move(cache)) {}

    std::shared_ptr<const Elements> elements() const override;
    std::size_t count() const override;
    std::optional<Element> element(std::size_t index) const override;
    void load() const override { cache_->load(*database_); }

private:
    // Null (and logged) when reading failed.
    std::shared_ptr<const SavedRecipeList> list() const;

    std::shared_ptr<Database> database_;
    std::shared_ptr<SavedRecipesCache> cache_;
};

} // namespace Storehold::detail

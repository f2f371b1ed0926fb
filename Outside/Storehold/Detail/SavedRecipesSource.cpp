/*
 * Answers a live collection from the cached list, and turns a failed read into an empty answer: no
 * elements, a count of zero or no element. Each call loads again, so a count and a later element
 * can come from different versions.
 */
#include "Outside/Storehold/Detail/SavedRecipesSource.hpp"

namespace Storehold::detail {

std::shared_ptr<const SavedRecipeList> SavedRecipesSource::list() const {
    try {
        return cache_->load(*database_);
    } catch (const Base::Error& error) {
        logReadFailure(error);
        return nullptr;
    }
}

std::shared_ptr<const SavedRecipesSource::Elements> SavedRecipesSource::elements() const {
    const auto current = list();
    return current ? current->elements() : std::make_shared<const Elements>();
}

std::size_t SavedRecipesSource::count() const {
    const auto current = list();
    return current ? current->count() : 0;
}

std::optional<SavedRecipesSource::Element> SavedRecipesSource::element(std::size_t index) const {
    const auto current = list();
    const Element* found = current ? current->element(index) : nullptr;
    if (!found) return std::nullopt;
    // Copied while `current` still holds the row.
    return *found;
}

} // namespace Storehold::detail

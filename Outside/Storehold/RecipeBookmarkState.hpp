#pragma once

namespace Storehold {

// A recipe's bookmark state as the store hands it out after a toggle. What it holds belongs to the
// store; the service doubles pass values through without building or reading them.
struct RecipeBookmarkState {
    friend bool operator==(const RecipeBookmarkState&, const RecipeBookmarkState&) = default;
};

} // namespace Storehold

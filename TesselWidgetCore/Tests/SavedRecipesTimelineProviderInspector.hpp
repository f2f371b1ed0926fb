#pragma once

#include "TesselWidgetCore/SavedRecipes/SavedRecipesTimelineProvider.hpp"

#include <functional>
#include <vector>

namespace TesselWidgetCore {

// Reaches the provider's private picture loading, for the case no public path can show alone.
class SavedRecipesTimelineProviderInspector {
public:
    static void loadNoImages(const SavedRecipesTimelineProvider& provider,
                             std::function<void(std::vector<SavedRecipesTimelineEntry::Recipe>)> completion) {
        provider.loadRecipeImages({}, std::move(completion));
    }
};

} // namespace TesselWidgetCore

#pragma once

#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Outside/Entityset/Bookmark.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/WidgetKit/Timeline.hpp"
#include "Platform/WidgetKit/TimelineProviderContext.hpp"
#include "TesselWidgetCore/SavedRecipes/SavedRecipesContextType.hpp"
#include "TesselWidgetCore/SavedRecipes/SavedRecipesTimelineEntry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace TesselWidgetCore {

// The saved-recipes widget's timeline provider. With a signed-in user whose saved recipes have
// pictures, an entry shows up to four of them with the user's saved-recipe count; otherwise it
// shows up to four recipes of the guest inspiration feed (the home entry). Placeholders and
// previews show the bundled preview pictures.
//
// A copyable value: copies share one serial queue, on which loaded pictures are collected; each
// newly made provider has a queue of its own. Entry points may be called from any thread; the
// store is read on the calling thread. Previews complete on the calling thread before the call
// returns; every other entry completes on the main queue. Nothing is cached between requests
// and nothing is cancelled.
class SavedRecipesTimelineProvider {
public:
    using Entry = SavedRecipesTimelineEntry;
    using EntryCompletion = std::function<void(SavedRecipesTimelineEntry)>;
    using TimelineCompletion = std::function<void(WidgetKit::Timeline<SavedRecipesTimelineEntry>)>;

    static constexpr std::string_view queueLabel = "com.kitova.tessel-widget-core.SavedRecipesTinelineProvider";
    // How long a home entry's timeline is shown before the next is asked for.
    static constexpr double homeReloadInterval = 600;

    // currentDateProvider is called for the date of every entry, when the entry is built.
    SavedRecipesTimelineProvider(std::string regionId, std::shared_ptr<SavedRecipesContextType> context,
                                 std::function<Foundation::Date()> currentDateProvider);

    // The placeholder entry for the family, at once.
    Entry placeholder(const WidgetKit::TimelineProviderContext& context) const;
    // A preview entry at once when the context is a preview; otherwise a real entry.
    void getSnapshot(const WidgetKit::TimelineProviderContext& context, EntryCompletion completion) const;
    // A timeline of one real entry (never a preview), reloading 600 s after it is built when it is
    // the home entry, and never otherwise.
    void getTimeline(const WidgetKit::TimelineProviderContext& context, TimelineCompletion completion) const;

    Entry entryForPlaceholder(bool isSmall) const;
    // Exactly one entry: synchronously for previews, on the main queue otherwise.
    void entryForSnapshot(bool isSmall, bool isPreview, EntryCompletion completion) const;
    void entryForSnapshot(bool isSmall, EntryCompletion completion) const;

    const std::string& regionId() const { return regionId_; }
    const std::shared_ptr<SavedRecipesContextType>& context() const { return context_; }
    // The serial queue on which loaded pictures are collected.
    const Dispatch::DispatchQueue& queue() const { return queue_; }

private:
    friend class SavedRecipesTimelineProviderInspector;

    // A recipe before its picture is loaded.
    struct Recipe {
        std::int64_t id;
        Foundation::URL url;
        Foundation::URL imageUrl;
    };
    using RecipesCompletion = std::function<void(std::vector<Entry::Recipe>)>;

    Entry entryForPreview(bool isSmall) const;
    static std::vector<Entry::Recipe> previewRecipes();
    void savedRecipesEntry(const std::vector<Entityset::Bookmark>& bookmarks, std::int64_t count, bool isSmall,
                           EntryCompletion completion) const;
    void homeEntry(EntryCompletion completion) const;
    // The recipes whose picture arrived, in input order, on the main queue (always after this call).
    void loadRecipeImages(const std::vector<Recipe>& recipes, RecipesCompletion completion) const;
    static std::unordered_map<std::int64_t, Recipe> convertToRecipes(
        const std::vector<Endpointry::FeedItemPolymorphicDTO>& objects);

    std::string regionId_;
    std::shared_ptr<SavedRecipesContextType> context_;
    Dispatch::DispatchQueue queue_;
    std::function<Foundation::Date()> currentDateProvider_;
};

} // namespace TesselWidgetCore

/*
 * Fills the widget by working down a list of sources: fixed preview content, then the user's saved
 * recipes, then the guest feed. A missing store, user or usable bookmark leads to the feed, and a
 * failed feed request still gives a home entry, without recipes. Both real routes reduce their
 * source to at most four recipes with a picture URL and hand these to loadRecipeImages, which
 * completes on the main queue. The asynchronous steps capture a copy of the provider, so the
 * original may be gone when they run. The finished entry's icon then decides whether the timeline
 * reloads.
 */
#include "TesselWidgetCore/SavedRecipes/SavedRecipesTimelineProvider.hpp"

#include "Outside/Endpointry/DTOs/FeedActivityDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemTypeDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemsResultDTO.hpp"
#include "Outside/Endpointry/Endpoints/GuestFeedItems.hpp"
#include "Outside/Entityset/CursorPaginationParams.hpp"
#include "Outside/Entityset/FeedItem.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/WidgetKit/TimelineProvider.hpp"
#include "TesselWidgetCore/SavedRecipes/RecipeImage.hpp"
#include "TesselWidgetCore/SavedRecipes/WidgetUrl.hpp"
#include "TesselWidgetCore/SupportingFiles/Resource.hpp"

#include <array>
#include <atomic>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace TesselWidgetCore {

// Checks the provider against WidgetKit's concept here, so that a changed signature fails in this
// file and not where the widget is put together.
static_assert(WidgetKit::TimelineProvider<SavedRecipesTimelineProvider>);

namespace {

// The feed's kinds are chosen by their position in the transfer objects' case order; the checks
// make a reordering of those enumerations fail the build instead of changing the widget.
constexpr auto keptFeedItemType = static_cast<Endpointry::FeedItemTypeDTO::Case>(17);
static_assert(keptFeedItemType == Endpointry::FeedItemTypeDTO::inspirationRecipe,
              "the widget keeps the feed items of the 18th type, the inspiration recipes");
constexpr auto keptVerb = static_cast<Endpointry::FeedActivityDTO::Verb::Case>(5);
static_assert(keptVerb == Endpointry::FeedActivityDTO::Verb::recommended,
              "the widget keeps the activities of the 6th verb, the recommendations");
constexpr auto requestedFeedItemType = static_cast<Entityset::FeedItem::FeedItemType::Case>(0);
static_assert(requestedFeedItemType == Entityset::FeedItem::FeedItemType::inspiration,
              "the guest feed is asked for its 1st item type, inspiration");

// The widget's component in the system log.
const Foundation::OSLog& widgetLog() {
    // Made at the first call and shared afterwards; the initialization of a local static is
    // thread-safe, which matters because the entry points may run on any thread.
    static const Foundation::OSLog log("com.mealmoot.ios", "widget");
    return log;
}

// The limit for saved recipes and feed recipes alike. It also bounds the nested search at the end
// of loadRecipeImages to 4 x 4 comparisons.
constexpr std::size_t maximumRecipes = 4;
// Counts feed items, not recipes. Only this one page is requested, so a page with few
// recommendations gives an entry with fewer than four recipes.
constexpr std::int64_t feedPageLimit = 10;
constexpr std::int64_t placeholderCount = 1000;
constexpr std::int64_t previewCount = 15;

SavedRecipesTimelineEntry::Title savedRecipesTitle(bool isSmall) {
    return isSmall ? SavedRecipesTimelineEntry::Title::savedRecipes
                   : SavedRecipesTimelineEntry::Title::recentlySavedRecipes;
}

// Every family other than systemSmall counts as not small and gets the longer title case.
bool isSmallFamily(const WidgetKit::TimelineProviderContext& context) {
    return context.family == WidgetKit::WidgetFamily::systemSmall;
}

} // namespace

SavedRecipesTimelineProvider::SavedRecipesTimelineProvider(std::string regionId,
                                                           std::shared_ptr<SavedRecipesContextType> context,
                                                           std::function<Foundation::Date()> currentDateProvider)
    : regionId_(std::move(regionId)),
      context_(std::move(context)),
      queue_(std::string(queueLabel)),
      currentDateProvider_(std::move(currentDateProvider)) {}

SavedRecipesTimelineProvider::Entry SavedRecipesTimelineProvider::placeholder(
    const WidgetKit::TimelineProviderContext& context) const {
    return entryForPlaceholder(isSmallFamily(context));
}

void SavedRecipesTimelineProvider::getSnapshot(const WidgetKit::TimelineProviderContext& context,
                                               EntryCompletion completion) const {
    entryForSnapshot(isSmallFamily(context), context.isPreview,
                     [completion = std::move(completion)](Entry entry) { completion(std::move(entry)); });
}

// Passes false for the preview flag whatever the context says, so the timeline always comes from
// the store or the feed.
void SavedRecipesTimelineProvider::getTimeline(const WidgetKit::TimelineProviderContext& context,
                                               TimelineCompletion completion) const {
    entryForSnapshot(isSmallFamily(context), false, [completion = std::move(completion)](Entry entry) {
        // The device's clock, not the entry's date: the reload is due ten minutes after now.
        auto policy = entry.icon() == Entry::Icon::home
                          ? WidgetKit::TimelineReloadPolicy::after(Foundation::Date::now().addingTimeInterval(homeReloadInterval))
                          : WidgetKit::TimelineReloadPolicy::never();
        std::vector<Entry> entries;
        // Moved only now, because the policy above is chosen from the entry's icon.
        entries.push_back(std::move(entry));
        completion(WidgetKit::Timeline<Entry>(std::move(entries), std::move(policy)));
    });
}

// Touches neither the store nor the network, so it can return at once. Unlike the preview entry it
// has no icon, and its count is the fixed 1000.
SavedRecipesTimelineProvider::Entry SavedRecipesTimelineProvider::entryForPlaceholder(bool isSmall) const {
    return Entry(currentDateProvider_(), std::nullopt, savedRecipesTitle(isSmall),
                 Entry::Caption::numberOfBookmarks(placeholderCount), std::nullopt, previewRecipes(), std::nullopt);
}

SavedRecipesTimelineProvider::Entry SavedRecipesTimelineProvider::entryForPreview(bool isSmall) const {
    return Entry(currentDateProvider_(), Entry::Icon::bookmark, savedRecipesTitle(isSmall),
                 Entry::Caption::numberOfBookmarks(previewCount), std::nullopt, previewRecipes(), std::nullopt);
}

std::vector<SavedRecipesTimelineProvider::Entry::Recipe> SavedRecipesTimelineProvider::previewRecipes() {
    const std::array<UIKit::UIImageRef, 4> images{
        Resource::Image::recipe_preview_01(std::nullopt),
        Resource::Image::recipe_preview_02(std::nullopt),
        Resource::Image::recipe_preview_03(std::nullopt),
        Resource::Image::recipe_preview_04(std::nullopt),
    };
    // With all four pictures the identifiers are 0 to 3. If the second is missing, the first,
    // third and fourth get 0, 1 and 2, because the vector's size before the append is the number.
    std::vector<Entry::Recipe> recipes;
    recipes.reserve(images.size());
    for (const auto& image : images) {
        // Numbered among the pictures present, so a missing one leaves no gap.
        if (image) recipes.emplace_back(static_cast<std::int64_t>(recipes.size()), image, std::nullopt);
    }
    return recipes;
}

void SavedRecipesTimelineProvider::entryForSnapshot(bool isSmall, EntryCompletion completion) const {
    entryForSnapshot(isSmall, false, std::move(completion));
}

void SavedRecipesTimelineProvider::entryForSnapshot(bool isSmall, bool isPreview, EntryCompletion completion) const {
    // Answered before the store is touched, so a preview looks the same with or without a
    // signed-in user.
    if (isPreview) {
        completion(entryForPreview(isSmall));
        return;
    }

    const auto userStore = context_->store();
    // Each null along this chain becomes an absent user: no store gives no user store, and no user
    // store gives no first user. One test further down covers them all.
    const auto users = userStore ? userStore->privateUserDataStore() : nullptr;
    const auto currentUser = users ? users->privateUsers().first() : std::nullopt;
    // Only a failed read is logged. An absent user is an ordinary state and leads to the feed
    // silently.
    if (currentUser && currentUser->isFailure()) {
        const Base::AnyError& error = currentUser->failureValue();
        // The public marker keeps the text readable, since the system log otherwise redacts
        // strings inserted at run time.
        widgetLog().log(Foundation::OSLogType::error, "The current user could not be read, showing the feed: %{public}@",
                        error ? error->debugDescription() : std::string("no error"));
    }
    if (!currentUser || currentUser->isFailure()) return homeEntry(std::move(completion));
    // May be read only after the failure test above. The caption's number comes from the user
    // record, not from the list read below, so a user with 37 saved recipes sees 37 beside four
    // pictures.
    const std::int64_t count = currentUser->successValue().bookmarksCount;

    const auto recipeStore = context_->store();
    const auto savedRecipes = recipeStore ? recipeStore->recentlySavedRecipesDataStore() : nullptr;
    if (!savedRecipes) return homeEntry(std::move(completion));
    // Stays without a value when the read throws, which keeps a failed read apart from a
    // successful read of an empty list.
    std::optional<std::vector<Entityset::Bookmark>> bookmarks;
    try {
        bookmarks = savedRecipes->recentlySavedRecipes();
    } catch (const std::exception& error) {
        // The widget shows the feed instead; the log keeps why.
        widgetLog().log(Foundation::OSLogType::error, "The saved recipes could not be read, showing the feed: %{public}@",
                        std::string_view(error.what()));
    }
    if (!bookmarks) return homeEntry(std::move(completion));

    // Runs before the test for emptiness, so a user whose saved recipes all lack a picture gets
    // the feed. It also keeps such recipes from using up places: of six bookmarks with two lacking
    // a picture, the other four are shown.
    std::erase_if(*bookmarks, [](const Entityset::Bookmark& bookmark) {
        return !bookmark.recipe || !bookmark.recipe->image || !bookmark.recipe->image->url;
    });
    if (bookmarks->empty()) return homeEntry(std::move(completion));
    savedRecipesEntry(*bookmarks, count, isSmall, std::move(completion));
}

// Takes the first four usable bookmarks in the order given, which the store defines as most
// recently saved first.
void SavedRecipesTimelineProvider::savedRecipesEntry(const std::vector<Entityset::Bookmark>& bookmarks,
                                                     std::int64_t count, bool isSmall,
                                                     EntryCompletion completion) const {
    std::vector<Recipe> recipes;
    recipes.reserve(maximumRecipes);
    for (const auto& bookmark : bookmarks) {
        if (recipes.size() == maximumRecipes) break;
        if (!bookmark.recipe || !bookmark.recipe->image || !bookmark.recipe->image->url) continue;
        const auto& recipe = *bookmark.recipe;
        recipes.push_back(Recipe{recipe.id, recipe.href, *recipe.image->url});
    }
    // The bookmark icon set in this callback is what makes getTimeline choose the policy that
    // never reloads. Recipes whose picture fails are missing from the list, but the count stays
    // the user's full number.
    loadRecipeImages(recipes, [self = *this, count, isSmall, completion = std::move(completion)](
                                  std::vector<Entry::Recipe> loaded) {
        completion(Entry(self.currentDateProvider_(), Entry::Icon::bookmark, savedRecipesTitle(isSmall),
                         Entry::Caption::numberOfBookmarks(count), WidgetUrl::savedRecipes(self.regionId_),
                         std::move(loaded), WidgetUrl::inspirationFeed(self.regionId_)));
    });
}

// Asks the guest feed for one page and picks recommended recipes from it. The home icon it sets
// makes getTimeline ask again after 600 seconds, also when the request failed.
void SavedRecipesTimelineProvider::homeEntry(EntryCompletion completion) const {
    const Endpointry::Endpoints::GuestFeedItems endpoint{Entityset::CursorPaginationParams{std::string(), feedPageLimit}};
    // Captures nothing and takes the provider as an argument, so the nested callbacks can copy it
    // freely and use it with their own copy of the provider.
    auto makeEntry = [](const SavedRecipesTimelineProvider& provider, std::vector<Entry::Recipe> recipes) {
        return Entry(provider.currentDateProvider_(), Entry::Icon::home, Entry::Title::home, Entry::Caption::home(),
                     WidgetUrl::inspirationFeed(provider.regionId_), std::move(recipes), std::nullopt);
    };
    // The request handle is dropped: a timeline request runs to its end.
    (void)context_->tesselAPI()->sendRequest(
        endpoint, Dispatch::DispatchQueue::main(),
        [self = *this, makeEntry, completion = std::move(completion)](
            Base::Result<Endpointry::FeedItemsResultDTO, Endpointry::NetworkError> result) {
            // The completion must be called on this path too, because the caller waits for exactly
            // one entry.
            if (result.isFailure()) return completion(makeEntry(self, {}));
            const auto& page = result.successValue();
            // Activities name their recipe only by identifier; the recipes themselves travel in
            // the page's extra data. Indexing them first makes each lookup below a single map
            // access.
            const auto byId = convertToRecipes(page.extra.data);
            const std::string_view keptType = Endpointry::FeedItemTypeDTO::rawValue(keptFeedItemType);

            std::vector<Recipe> found;
            found.reserve(maximumRecipes);
            // Keeps feed order, then activity order within an item. If the first matching item
            // yields three recipes and the next could yield two, the result is those three and the
            // first of the two.
            for (const auto& item : page.result) {
                if (found.size() == maximumRecipes) break;
                if (item.type.rawValue() != keptType) continue;
                for (const auto& activity : item.activities) {
                    if (found.size() == maximumRecipes) break;
                    if (!activity.verb || activity.verb->knownCase() != keptVerb) continue;
                    if (!activity.subject) continue;
                    // Only the identifier is looked up; the reference's type is not compared.
                    const auto recipe = byId.find(activity.subject->id);
                    // A miss means that the page held no recipe with this identifier and a picture
                    // URL; the activity is passed over without using up a place.
                    if (recipe != byId.end()) found.push_back(recipe->second);
                }
            }
            self.loadRecipeImages(found, [self, makeEntry, completion](std::vector<Entry::Recipe> loaded) {
                completion(makeEntry(self, std::move(loaded)));
            });
        });
}

// Keeps just the recipe objects that have a picture URL, so whatever homeEntry finds in the map
// can go straight to loadRecipeImages.
std::unordered_map<std::int64_t, SavedRecipesTimelineProvider::Recipe> SavedRecipesTimelineProvider::convertToRecipes(
    const std::vector<Endpointry::FeedItemPolymorphicDTO>& objects) {
    std::unordered_map<std::int64_t, Recipe> recipes;
    for (const auto& object : objects) {
        const auto* recipe = object.as<Endpointry::FeedRecipeDTO>();
        if (!recipe || !recipe->image || !recipe->image->url) continue;
        // A second recipe with the same identifier is ignored: the first one stays.
        recipes.try_emplace(recipe->id, Recipe{recipe->id, recipe->url, *recipe->image->url});
    }
    return recipes;
}

// Starts all fetches at once and uses the group to learn when the last has ended. Each recipe
// enters once and leaves once, by success or failure; an entry without its leave would keep the
// completion from ever running.
void SavedRecipesTimelineProvider::loadRecipeImages(const std::vector<Recipe>& recipes,
                                                    RecipesCompletion completion) const {
    const Dispatch::DispatchGroup group;
    // Written on the provider's queue only, read in the group's notification, which runs after
    // every append: no lock needed.
    const auto loaded = std::make_shared<std::vector<Entry::Recipe>>();
    loaded->reserve(recipes.size());

    for (const auto& recipe : recipes) {
        // Must come before the fetch. Otherwise a handler that runs early could leave a group not
        // yet entered, or the group could look empty while work is pending.
        group.enter();
        // Each fetch leaves the group once, whatever its controller reports after the first call.
        const auto ended = std::make_shared<std::atomic<bool>>(false);
        (void)context_->imageController()->fetch(
            RecipeImage(recipe.imageUrl), std::nullopt,
            [queue = queue_, group, loaded, ended, id = recipe.id, url = recipe.url](UIKit::UIImageRef image, bool) {
                // The exchange returns the old value, so just the first call of either handler
                // sees false. The flag is atomic because nothing here fixes the thread on which
                // the handlers run.
                if (ended->exchange(true)) return;
                // The leave sits inside the queued block, after the append. Leaving outside it
                // could let the notification read the list while this append is still waiting.
                queue.async([group, loaded, id, url, image = std::move(image)]() mutable {
                    loaded->emplace_back(id, std::move(image), withSource(url));
                    group.leave();
                });
            },
            [group, ended](Picturebox::ImageControllerError) {
                // Leaves without appending, so a failed picture removes its recipe from the result
                // and does not hold up the others.
                if (ended->exchange(true)) return;
                group.leave();
            });
    }

    // Pictures arrive in any order, so the input order is noted here. For input 7, 3, 9 where 9
    // arrives first, then 7, and 3 fails, the collected list is 9, 7 and the result 7, 9.
    std::vector<std::int64_t> order;
    order.reserve(recipes.size());
    for (const auto& recipe : recipes) order.push_back(recipe.id);
    // With no recipes the group was never entered, so this runs as soon as the main queue gets to
    // it and delivers an empty list.
    group.notify(Dispatch::DispatchQueue::main(),
                 [order = std::move(order), loaded, completion = std::move(completion)] {
                     std::vector<Entry::Recipe> result;
                     result.reserve(order.size());
                     for (const auto id : order) {
                         for (const auto& recipe : *loaded) {
                             if (recipe.id() == id) {
                                 result.push_back(recipe);
                                 break;
                             }
                         }
                     }
                     completion(std::move(result));
                 });
}

} // namespace TesselWidgetCore

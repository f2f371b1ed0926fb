/*
 * Answers questions about the remotely configured toggles from one constant table: configuration
 * key, developer-screen title, navigation flag and default. A RemoteFeature stores just its case,
 * which serves as an index into the table, so the row order has to follow the enum. Compile-time
 * checks hold table and enum together. Going back from a key to a feature is a linear search over
 * the same rows. The live configuration isn't read here; what this code gives is the fallback
 * value.
 */
#include "TesselAppBase/Main/Services/FeatureService/RemoteFeature.hpp"

#include <array>
#include <utility>

namespace TesselAppBase {

namespace {

// One line of the table. To add a toggle, add the case, its row at the same position and, if it
// becomes the last case, its name in the second static_assert.
struct Row {
    RemoteFeature::Case value;
    std::string_view key;
    std::string_view title;
    // Independent of the default: premiumPerksRelease sets both flags, hallOfFame this one alone,
    // premiumReferralV2 the other alone.
    bool requiresNavigationChange;
    bool onByDefaultInRegionID; // on in region id only, off everywhere else
};

using F = RemoteFeature;

// Keys and titles are contracts with the remote configuration and the developer screen.
constexpr Row rows[] = {
    {F::allFiltersPS, "all_filters_ps", "All-Premium Filters", false, false},
    {F::challengeVisibility, "challenge_visibility", "Challenges & redesigned create tab", false, false},
    {F::kitovaIdIntro, "kitova_id_intro", "Kitova ID Intro", false, false},
    {F::kitovaIdSignup, "kitova_id_signup", "Kitova ID Sign Up", false, false},
    {F::defaultInspirationTabTest, "default_inspiration_tab_test", "Show Inspiration feed at launch", true, false},
    {F::feedExpandedSearchBar, "feed_expanded_search_bar", "Feed Expanded Search Bar", true, false},
    {F::followNudgesOnOnboardingTest, "follow_nudges_on_onboarding_test", "Feed onboarding follow nudge", true, false},
    {F::freshchatSupport, "fresh_chat_support", "Freshchat Support", false, false},
    {F::fridgeIngredientSuggestions, "fridge_ingredient_suggestions", "Fridge Ingredient Suggestions", false, false},
    {F::hallOfFame, "hall_of_fame", "Hall of Fame", true, false},
    {F::premiumGifts, "premium_gifts", "Premium Gifts", false, false},
    {F::premiumPerksRelease, "premium_perks_release", "Premium Tab (Premium Perks)", true, true},
    {F::premiumReferralV2, "premium_referral_v2", "Premium referral v2", false, true},
    {F::premiumSearchFilters, "premium_search_filters", "Premium Search Filters", false, false},
    {F::rotateAppSearchBoxPlaceholder, "rotate_app_search_box_placeholder", "Rotate Search Bar Placeholder", false, false},
    {F::searchIngredientSuggestions, "search_ingredient_suggestions", "Search Ingredient Suggestions", false, false},
    {F::searchResultsFeedback, "search_feedback_form", "Search Results Feedback", false, false},
    {F::showFridgeRefreshButton, "show_fridge_refresh_button", "Show Fridge Ingredients Refresh Button", true, false},
    {F::stepVideoUpload, "step_video_upload", "Step Video Upload", false, false},
    {F::commentsInNetworkFeed, "comments_in_network_feed", "Network feed comment cards", false, false},
    {F::commentOnCooksnapsInNetworkFeed, "comment_on_cooksnaps_in_network_feed_test", "Network feed comments on cooksnap cards", false, false},
    {F::followingActionsInNetworkFeed, "following_actions_in_network_feed", "Network feed follow cards", false, false},
    {F::recipeReactionsInNetworkFeed, "recipe_reactions_in_network_feed", "Network feed recipe reaction card", false, false},
    {F::recipeCategoriesAsLabels, "recipe_categories_as_labels", "Recipe Categories for Recipe Editor Labels", false, false},
    {F::recipeLabeling, "recipe_labeling", "Recipe Editor Labels", false, false},
    {F::recipePsRecommendations, "recipe_ps_recommendations", "PS Recipe Recommendations", false, false},
    {F::suggestedCooksInFeed, "suggested_cooks_in_feed", "Feed cooks you may like carousel", false, false},
    {F::searchFilters, "search_filters", "Search Filters", true, false},
    {F::tipsSearch, "tips_search", "Tips Search", true, false},
    {F::trackSeenFeedItemsInNetworkFeed, "seen_feed_items_network_feed", "Track seen feed items in Network feed", true, false},
    {F::trackSeenFeedItemsInInspirationFeed, "seen_feed_items_inspiration_feed", "Track seen feed items in Inspiration feed", true, false},
    {F::premiumSearchResultsRedesign, "premium_search_results_redesign", "Premium Search Results Redesign", false, false},
    {F::skipRegionSelection, "skip_region_selection", "Skip region selection screen", false, false},
    {F::snowplow, "snowplow", "Snowplow activity tracking", true, false},
    {F::visualGuideCopyVariant1, "visual_guide_copy_variant_1", "Visual guide copy variant 1", false, false},
    {F::visualGuideCopyVariant2, "visual_guide_copy_variant_2", "Visual guide copy variant 2", false, false},
};

constexpr std::size_t caseCount = std::size(rows);

// Rows are indexed by case.
static_assert([] {
    // A swapped pair of rows fails here; without this check rowOf would return another toggle's
    // key and title.
    for (std::size_t i = 0; i < caseCount; ++i)
        if (static_cast<std::size_t>(rows[i].value) != i) return false;
    return true;
}());
// The loop above can't see a row missing at the end of the table. visualGuideCopyVariant2 is 35,
// and 35 + 1 matches the 36 rows.
static_assert(caseCount == static_cast<std::size_t>(F::visualGuideCopyVariant2) + 1);

// No bounds check: value must be a declared case, such as premiumPerksRelease, which is 11 and
// reads the twelfth row.
constexpr const Row& rowOf(RemoteFeature::Case value) { return rows[value]; }

// RemoteFeature has no default constructor, so the array can't be created first and filled in a
// loop. The pack 0 to 35 expands into 36 initialisers instead.
template <std::size_t... I>
std::array<RemoteFeature, caseCount> makeAllCases(std::index_sequence<I...>) {
    return {RemoteFeature(rows[I].value)...};
}

} // namespace

std::string_view RemoteFeature::rawValue() const { return rowOf(value_).key; }

std::optional<RemoteFeature> RemoteFeature::fromRawValue(std::string_view rawValue) {
    // Compares with the key, not the case name: fresh_chat_support gives freshchatSupport, while
    // the text freshchatSupport gives nullopt, as does an empty text.
    for (const Row& row : rows)
        if (row.key == rawValue) return RemoteFeature(row.value);
    return std::nullopt;
}

std::span<const RemoteFeature> RemoteFeature::allCases() {
    // Built on the first call and kept for the rest of the program, so the returned span stays
    // valid.
    static const std::array<RemoteFeature, caseCount> cases = makeAllCases(std::make_index_sequence<caseCount>{});
    return cases;
}

std::string RemoteFeature::name() const { return std::string(rawValue()); }

bool RemoteFeature::requiresNavigationChange() const { return rowOf(value_).requiresNavigationChange; }

bool RemoteFeature::defaultValue(Core::Region region) const {
    // premiumReferralV2 gives true in region id and false elsewhere; snowplow, whose flag is
    // false, gives false in region id too.
    return rowOf(value_).onByDefaultInRegionID && region == Core::Region::id;
}

std::string_view RemoteFeature::title() const { return rowOf(value_).title; }

} // namespace TesselAppBase

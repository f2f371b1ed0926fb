/*
 * Checks the app's accessibility identifiers against naming rules and written-out expectations.
 * The identifier table is included twice, each time with macros for the rows wanted: first the
 * constants with their values, then the builder functions by name. The first test walks both
 * arrays for counts, naming, repeated values and values that differ only in case. The other two
 * compare irregular constants and the builders' results with literal text.
 */
#include "TesselAppBase/Main/AppAccessibilityIdentifiers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace ids = TesselAppBase::AppAccessibilityIdentifiers;

// Usable in constant expressions: no initializer runs, so no thread can see one half done.
static_assert(ids::Cooksnaps::Detail::navigationBar == "Tessel.CooksnapDetailView");
// This constant is a copy of another entry, so the check shows that copies too can be read at
// compile time.
static_assert(ids::Profile::followersButton == "followers_count");

// The macros turn the path and member into text with the # operator, so names keep their C++
// spelling, :: and trailing underscore included. The views point at static storage and never
// dangle.
struct Entry {
    std::string_view path;   // "SearchTab::HallOfFame"
    std::string_view member; // "itemCell"
    std::string_view value;  // read through the declared constant, not the table's literal
};

// Every constant of the catalogue, in table order.
constexpr Entry catalogue[] = {
#define TESSEL_A11Y_ID(path, member, value) {#path, #member, ids::path::member},
#define TESSEL_A11Y_REF(path, member, target) {#path, #member, ids::path::member},
#include "TesselAppBase/Main/AppAccessibilityIdentifiersTable.hpp"
};

// Holds names only, because a builder's text depends on its arguments; the last test checks that
// text.
struct Builder {
    std::string_view path;
    std::string_view member;
};

// Both kinds of builder, with one index or two, become the same sort of row. Their prefix and
// infix are dropped here.
constexpr Builder builders[] = {
#define TESSEL_A11Y_INDEX_PATH_BUILDER(path, member, prefix, infix) {#path, #member},
#define TESSEL_A11Y_INDEX_BUILDER(path, member, prefix) {#path, #member},
#include "TesselAppBase/Main/AppAccessibilityIdentifiersTable.hpp"
};

// Joins Feed and recipeTitle into Feed::recipeTitle, the form in which the expected repeats below
// are written.
std::string qualified(std::string_view path, std::string_view member) {
    return std::string(path) + "::" + std::string(member);
}

// Accepts letters and digits only, with the case of the first character chosen by the caller. An
// underscore fails, which is why delete_ needs its own exception in the test.
bool isName(std::string_view text, bool upperFirst) {
    if (text.empty()) return false;
    // The cast is required: passing a negative char to the <cctype> functions is undefined
    // behaviour.
    auto first = static_cast<unsigned char>(text.front());
    if (upperFirst ? !std::isupper(first) : !std::islower(first)) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Splits at each double colon. For Recipe::Viewer::Premium the separators are found at 6 and 14,
// so parts start at 0, 8 and 16. A path without a separator comes back whole, and an empty path
// gives one empty part, which isName() rejects.
std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        auto end = path.find("::", start);
        // For the last part end is npos, so the count is huge and substr cuts it to what remains.
        parts.push_back(path.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 2;
    }
}

// Returns a changed copy, used only as a grouping key; the original spelling is kept beside it.
std::string lowered(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

TEST(AppAccessibilityIdentifiersTests, CatalogueHoldsEveryEntryWithOnlyTheKnownRepeats) {
    // Adding or removing a constant means changing this count and the 607 used further down for
    // the distinct values.
    EXPECT_EQ(std::size(catalogue), 607u);
    EXPECT_EQ(std::size(builders), 5u);

    // Namespaces: every path and every path above it, those that hold only builders or only
    // other namespaces included.
    std::set<std::string> namespaces;
    auto addNamespaces = [&](std::string_view path) {
        // Adds each prefix that ends before a separator. Recipe::Viewer::Premium gives Recipe and
        // Recipe::Viewer here, and the full path is added after the loop.
        for (auto end = path.find("::"); end != std::string_view::npos; end = path.find("::", end + 2))
            namespaces.emplace(path.substr(0, end));
        // The conversion from string_view to string is explicit, so emplace works where insert
        // would not compile.
        namespaces.emplace(path);
    };
    for (const auto& entry : catalogue) addNamespaces(entry.path);
    for (const auto& builder : builders) addNamespaces(builder.path);
    // The set drops duplicates, so a parent shared by many paths counts once.
    EXPECT_EQ(namespaces.size(), 167u);

    // Naming: namespaces UpperCamelCase, members lowerCamelCase, a keyword with its underscore;
    // values non-empty printable ASCII.
    for (const auto& entry : catalogue) {
        // Used as the failure message, so that a broken rule names the entry that broke it.
        auto name = qualified(entry.path, entry.member);
        for (auto part : components(entry.path)) EXPECT_TRUE(isName(part, true)) << name;
        EXPECT_TRUE(isName(entry.member, false) || entry.member == "delete_") << name;
        EXPECT_FALSE(entry.value.empty()) << name;
        // Space is allowed, as in "Delete comment". A non-ASCII byte fails either way: it is
        // negative where char is signed and above 0x7f where it is not.
        EXPECT_TRUE(std::all_of(entry.value.begin(), entry.value.end(), [](char c) { return c >= 0x20 && c < 0x7f; }))
            << name;
    }

    // Repeated values: exactly these, each held by exactly these members.
    const std::map<std::string_view, std::set<std::string>> expectedRepeats{
        {"inspiration_cooksnap_cell", {"InspirationalFeed::cooksnapCarouselCell", "InspirationalFeed::Cooksnap::cell"}},
        {"inspiration_seasonal_ingredients_ingredient_imageView",
         {"InspirationalFeed::SeasonalIngredients::ingredientSubtitleLabel",
          "InspirationalFeed::SeasonalIngredients::ingredientImageView"}},
        {"inspiration_cooksnap_card_originalAuthorUserNameLabel",
         {"InspirationalFeed::Cooksnap::recipeAuthorImageView", "InspirationalFeed::Cooksnap::recipeAuthorNameLabel"}},
        {"moreOptionsButton", {"YouTab::moreOptionsButton", "YouTab::Recipe::moreOptionsButton"}},
        {"recipeViewerHallOfFameBannerCellFeaturedLabel",
         {"Recipe::Viewer::HallOfFameBanner::featuredLabel", "Recipe::Viewer::Premium::featuredLabel"}},
        {"recipeViewerHallOfFameBannerCellCooksnappedCountLabel",
         {"Recipe::Viewer::HallOfFameBanner::cooksnappedCountLabel", "Recipe::Viewer::Premium::cooksnappedCountLabel"}},
        {"feed_description_title", {"RecipeFeed::Recipe::Description::title", "Feed::recipeTitle"}},
        {"login_regionSelect_searchBar", {"Login::RegionSelection::searchBar", "Login::RegionSelection::cancelButton"}},
        {"followers_count", {"Profile::followersButton", "Tessel::followers"}},
        {"following_count", {"Profile::followingButton", "Tessel::following"}},
        {"userProfileStatisticsViewFollowersButton",
         {"User::Profile::followersButton", "User::Profile::Statistics::followersButton"}},
        {"userProfileStatisticsViewFollowingButton",
         {"User::Profile::followingButton", "User::Profile::Statistics::followingButton"}},
        {"cooksnap_list_card_originalAuthorUserNameLabel",
         {"CooksnapList::recipeAuthorImageView", "CooksnapList::authorNameLabel"}},
    };
    // Inverts the catalogue, from each value to all the members holding it. Keys compare by
    // content, so equal text in separate literals falls into one group.
    std::map<std::string_view, std::set<std::string>> holders;
    for (const auto& entry : catalogue) holders[entry.value].insert(qualified(entry.path, entry.member));
    std::map<std::string_view, std::set<std::string>> repeats;
    for (const auto& [value, names] : holders)
        if (names.size() > 1) repeats.emplace(value, names);
    // Compares whole maps, so the test fails for a new repeat, for one that has gone, and for a
    // changed set of holders.
    EXPECT_EQ(repeats, expectedRepeats);
    // Each of the 13 repeated values has exactly two holders and so costs one distinct value: 607
    // - 13 = 594. A value with three holders would cost two, and this formula would no longer fit.
    EXPECT_EQ(holders.size(), 607u - expectedRepeats.size());

    // Values that differ only in letter case stay two values: exactly these pairs.
    const std::set<std::set<std::string_view>> expectedCasePairs{
        {"userViewControllerShareProfileButton", "UserViewControllerShareProfileButton"},
        {"currentUserAvatarViewControllerImageView", "CurrentUserAvatarViewControllerImageView"},
    };
    // Groups the distinct values by their lower-case form. Exact repeats have already been merged
    // in holders, so a group of two or more can only come from a difference in letter case.
    std::map<std::string, std::set<std::string_view>> byFoldedCase;
    for (const auto& [value, names] : holders) byFoldedCase[lowered(value)].insert(value);
    std::set<std::set<std::string_view>> casePairs;
    for (const auto& [folded, values] : byFoldedCase)
        if (values.size() > 1) casePairs.insert(values);
    // A new pair that differs only in case fails here, as does making the two spellings of a known
    // pair the same.
    EXPECT_EQ(casePairs, expectedCasePairs);

    // The two copies name the entry they copy rather than repeating its literal.
    EXPECT_EQ(ids::Profile::followersButton.data(), ids::Tessel::followers.data());
    // EXPECT_EQ compares two char pointers by address, not by text, so a separate literal with the
    // same characters is not guaranteed to pass.
    EXPECT_EQ(ids::Profile::followingButton.data(), ids::Tessel::following.data());
}

// Guards spellings that look like slips, such as a trailing apostrophe or underscore, a dropped
// letter, or hyphens among underscores. The first test would accept a tidied value as long as it
// stayed printable and made no new repeat, so the exact text has to be written out here.
TEST(AppAccessibilityIdentifiersTests, KeepsTheHostsIrregularValuesAsWritten) {
    struct Case {
        std::string_view actual;
        std::string_view expected;
    };
    // The member name does not predict the value: changePromptDoItLaterButton, for one, holds text
    // without the word prompt.
    const Case cases[] = {
        {ids::Common::AuthorPreview::avatarImageView, "authorPreview_avatarImageView'"},
        {ids::YouTab::Saved::cell, "youtab_saved_cell_"},
        {ids::YouTab::Saved::cooksnapReminderCell, "youtab_saved_cooksnapReminderCell_"},
        {ids::Common::ChipCollection::cell, "chipCollection_cell_"},
        {ids::Common::ChipCollection::chipButton, "chipCollection_chipButton_"},
        {ids::YouTab::Saved::CooksnapReminder::dismissButton, "you_saved_cooksnapReminde_card_dismissButton"},
        {ids::KitovaID::changePromptDoItLaterButton, "kitovaID_doItLaterButton"},
        {ids::User::navigationBar, "Tessel.UserViewCoordinator"},
        {ids::ProfileEdit::navigationBar, "Tessel.ProfileEditView"},
        {ids::CookingLogs::Comment::delete_, "Delete comment"},
        {ids::CookingLogs::AskQuestion::discard, "Discard changes"},
        {ids::Feed::feedRecipeMenuButton, "feed-recipe-menu-button"},
        {ids::Recipe::RecipMainImageViewController::doneItem, "RecipMainImageViewControllerDoneItem"},
        {ids::Recipe::Editor::recipeStepAttachment, "recipeStepAttachment"},
        {ids::RecipeView::recipeStepAttachment, "recipe_step_attachment"},
        {ids::Settings::SettingsViewModel::communityGuidelines, "UITableViewCellComminityGuidelines"},
        {ids::Login::SignIn::identityTextField, "login_sigin_identity_textfield"},
        {ids::Tessel::bookmarkButton, "tessel_bookmark_Button"},
        {ids::Sharing::Option::whatsApp, "sharing_option_whatsApp"},
        {ids::Springboard::notificationShortLookView, "NotificationShortLookView"},
    };
    // Both sides are string views, so the comparison is by content and a failure prints the two
    // texts.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(AppAccessibilityIdentifiersTests, BuildersWritePrefixAndPlainDecimalIndices) {
    // The extremes catch faulty sign handling: the magnitude of the minimum, 9223372036854775808,
    // is one more than the maximum, so negating it would overflow.
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // The result is an owned string, because a builder makes its text at run time and a view of a
    // temporary would dangle.
    struct Case {
        std::string actual;
        std::string_view expected;
    };
    // Five builders are exercised, as many as the first test counts. With two indices the section
    // comes first: (2, 15) gives section2_item15. A minus sign follows the prefix directly, as in
    // section-1, and numbers have no padding or grouping, so a million is written 1000000.
    const Case cases[] = {
        {ids::InspirationalFeed::TopCooksnapped::recipeCell(0, 0), "top_cooksnapped_cell_section0_item0"},
        {ids::InspirationalFeed::TopCooksnapped::recipeCell(2, 15), "top_cooksnapped_cell_section2_item15"},
        {ids::InspirationalFeed::TopCooksnapped::recipeCell(10, 123), "top_cooksnapped_cell_section10_item123"},
        {ids::InspirationalFeed::TopCooksnapped::recipeCell(-1, -20), "top_cooksnapped_cell_section-1_item-20"},
        {ids::YouTab::Cooksnaps::cell(0, 0), "youtab_cooksnaps_cell_section0_item0"},
        {ids::YouTab::Cooksnaps::cell(1, 12), "youtab_cooksnaps_cell_section1_item12"},
        {ids::YouTab::Cooksnaps::cell(-3, 100), "youtab_cooksnaps_cell_section-3_item100"},
        {ids::YouTab::Cooksnaps::cell(min, max),
         "youtab_cooksnaps_cell_section-9223372036854775808_item9223372036854775807"},
        {ids::SearchResults::searchResultsRecipeCell(0), "search_result_recipe_item_0"},
        {ids::SearchResults::searchResultsRecipeCell(12), "search_result_recipe_item_12"},
        {ids::SearchResults::searchResultsRecipeCell(-7), "search_result_recipe_item_-7"},
        {ids::HallOfFame::Entry::cell(0), "hallOfFame_cell_0"},
        {ids::HallOfFame::Entry::cell(1000000), "hallOfFame_cell_1000000"},
        {ids::HallOfFame::Entry::cell(-10), "hallOfFame_cell_-10"},
        {ids::HallOfFame::Filter::cell(0), "hallOfFame_filter_0"},
        {ids::HallOfFame::Filter::cell(-1), "hallOfFame_filter_-1"},
        {ids::HallOfFame::Filter::cell(min), "hallOfFame_filter_-9223372036854775808"},
        {ids::HallOfFame::Filter::cell(max), "hallOfFame_filter_9223372036854775807"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

} // namespace

/*
 * Checks three analytics vocabularies, FindMethod, Ref and Via, against the rule that derives a
 * value's text from its name. Each table header is included with its row macro defined to build an
 * Entry, so the test runs over the same rows that the table holds. checkVocabulary then compares
 * every row with the rule or with a short list of exceptions, and with the value that the accessor
 * returns. The last tests cover texts that repeat or look alike, and the deepLink function.
 */
#include "TesselAppBase/Main/Logging/Attributes/FindMethod+Values.hpp"
#include "TesselAppBase/Main/Logging/Attributes/Ref+Values.hpp"
#include "TesselAppBase/Main/Logging/Attributes/Via+Values.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One table row. The accessor is kept as a pointer to a function returning a reference, which lets
// the check compare addresses as well as contents.
template <class Value>
struct Entry {
    std::string_view name;
    std::string_view text;
    const Value& (*read)();
};

// The rows come from the table, while the count, the first and last names and the exceptions are
// written by hand. Adding a row therefore means raising the count, and changing the last name if
// the row goes at the end.
template <class Value>
struct Vocabulary {
    std::vector<Entry<Value>> entries;
    std::size_t expectedCount;
    std::string_view first;
    std::string_view last;
    // The names whose texts do not follow the naming rule, with their texts.
    std::map<std::string_view, std::string_view> exceptions;
};

// By the rule "ingredientDetail" would give "ingredient_detail"; the table has
// "ingredient_detail_page", so it is listed as an exception.
Vocabulary<Tracewire::FindMethod> findMethods() {
    return {
        {
#define TESSEL_FIND_METHOD(name, text) {#name, text, &TesselAppBase::FindMethod::name},
#include "TesselAppBase/Main/Logging/Attributes/FindMethodValuesTable.hpp"
        },
        43,
        "achievement",
        "youTabSaved",
        {
            {"ingredientDetail", "ingredient_detail_page"},
            {"ingredientList", "ingredient_list_page"},
            {"profile", "profile_page"},
            {"recipeAuthorPreview", "recipe.author_preview"},
            {"searchFilters", "search_filters_page"},
            {"tipViewer", "tip_page"},
        },
    };
}

// The last name comes early in the alphabet because rows are taken in the table's order, which is
// not sorted.
Vocabulary<Tracewire::Ref> refs() {
    return {
        {
#define TESSEL_REF(name, text) {#name, text, &TesselAppBase::Ref::name},
#include "TesselAppBase/Main/Logging/Attributes/RefValuesTable.hpp"
        },
        65,
        "achievement",
        "blockedListPage",
        {
            {"cooksnapDetail", "cooksnap_detail_page"},
            {"cooksnapSharingReview", "cooksnap_post"},
            {"ingredientDetail", "ingredient_detail_page"},
            {"ingredientList", "ingredient_list_page"},
            {"reactorsList", "reactions_preview"},
            {"recipe", "recipe_page"},
            {"tipViewer", "tip_page"},
            {"youTabYourCooksnaps", "you_tab_cooksnaps"},
            {"youTabYourRecipes", "you_tab_my_recipes"},
        },
    };
}

// The text of topCooksnappedRecipes is also that of cooksnapCarouselCelebration, which follows the
// rule, so only the former is an exception.
Vocabulary<Tracewire::Via> vias() {
    return {
        {
#define TESSEL_VIA(name, text) {#name, text, &TesselAppBase::Via::name},
#include "TesselAppBase/Main/Logging/Attributes/ViaValuesTable.hpp"
        },
        97,
        "activityIcon",
        "dismiss",
        {
            {"premiumGifts", "premium_gifts_page"},
            {"searchTabPremiumReferral", "search_tab_position_1_widget"},
            {"topCooksnappedRecipes", "cooksnap_carousel_celebration"},
        },
    };
}

// Every capital letter becomes "_" and the letter in lower case.
std::string lowerSnakeCase(std::string_view name) {
    // "searchFilters" becomes "search_filters". Only A to Z are changed; digits pass through, and
    // a capital at the start would give a leading underscore.
    std::string text;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            text.push_back('_');
            text.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            text.push_back(c);
        }
    }
    return text;
}

template <class Value>
void checkVocabulary(const Vocabulary<Value>& vocabulary) {
    const auto& entries = vocabulary.entries;
    // An assertion that fails leaves the function, so front() and back() below are not reached
    // with an empty list.
    ASSERT_EQ(entries.size(), vocabulary.expectedCount);
    EXPECT_EQ(entries.front().name, vocabulary.first);
    EXPECT_EQ(entries.back().name, vocabulary.last);

    std::set<std::string_view> names;
    std::size_t exceptionsSeen = 0;
    for (const Entry<Value>& entry : entries) {
        // Only names have to be unique. Two names may share one text, as the repeated values
        // tested below do.
        EXPECT_TRUE(names.insert(entry.name).second) << "duplicate name " << entry.name;
        const auto exception = vocabulary.exceptions.find(entry.name);
        if (exception != vocabulary.exceptions.end()) {
            ++exceptionsSeen;
            EXPECT_EQ(entry.text, exception->second) << entry.name;
            // An exception must really break the rule; one whose text has come to follow it should
            // be taken off the list.
            EXPECT_NE(entry.text, lowerSnakeCase(entry.name)) << entry.name;
        } else {
            EXPECT_EQ(entry.text, lowerSnakeCase(entry.name)) << entry.name;
        }
        // The value carries the table's text, and every read is the same value.
        const Value& value = entry.read();
        EXPECT_EQ(value.rawValue, entry.text) << entry.name;
        EXPECT_EQ(&entry.read(), &value) << entry.name;
        EXPECT_EQ(entry.read(), Value(std::string(entry.text))) << entry.name;
    }
    // Names are unique, so equal counts mean that every listed exception was met. An exception for
    // a renamed or removed row fails here.
    EXPECT_EQ(exceptionsSeen, vocabulary.exceptions.size());
}

TEST(AnalyticsVocabulariesTest, FindMethodsFollowTheNamingRuleOutsideTheExceptions) { checkVocabulary(findMethods()); }
TEST(AnalyticsVocabulariesTest, ScreenReferencesFollowTheNamingRuleOutsideTheExceptions) { checkVocabulary(refs()); }
TEST(AnalyticsVocabulariesTest, InterfaceElementsFollowTheNamingRuleOutsideTheExceptions) { checkVocabulary(vias()); }

TEST(AnalyticsVocabulariesTest, RepeatedAndLookAlikeTexts) {
    EXPECT_EQ(TesselAppBase::Ref::recipe(), TesselAppBase::Ref::recipePage());
    EXPECT_EQ(TesselAppBase::Via::topCooksnappedRecipes(), TesselAppBase::Via::cooksnapCarouselCelebration());
    // The two texts differ by an underscore and belong to different vocabularies, so they must not
    // be merged into one spelling.
    EXPECT_EQ(TesselAppBase::Via::deeplink().rawValue, "deeplink");
    EXPECT_EQ(TesselAppBase::FindMethod::deepLink(std::nullopt).rawValue, "deep_link");
}

// Only an absent argument gives the default text. An empty string is a given text and stays empty,
// and neither spaces nor capitals are altered.
TEST(FindMethodTest, DeepLinkPassesTheGivenTextUnchanged) {
    using TesselAppBase::FindMethod::deepLink;
    EXPECT_EQ(deepLink(std::nullopt), Tracewire::FindMethod("deep_link"));
    for (const char* via : {"", "Push_Notification", " spaced ", "deep_link"})
        EXPECT_EQ(deepLink(std::string(via)).rawValue, via) << '"' << via << '"';
}

} // namespace

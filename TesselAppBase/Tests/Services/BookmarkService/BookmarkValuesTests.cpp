/*
 * Checks the small value types that the bookmark service publishes and returns. A state pairs an
 * optional saved value with a loading flag, a change ties a state to a recipe id, and a toggle
 * result holds two flags. Their equality has to cover each part, because the service tests compare
 * whole lists of them.
 */
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkState.hpp"
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkStateChange.hpp"
#include "TesselAppBase/Main/Services/BookmarkService/BookmarkToggle.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace TesselAppBase;

TEST(BookmarkState, ConstantsAndBeginLoading) {
    EXPECT_EQ(BookmarkState::loading(), BookmarkState::initialized().beginLoading());
    EXPECT_EQ(BookmarkState::initialized().value(), std::nullopt);
    EXPECT_FALSE(BookmarkState::initialized().isLoading);

    // Starting to load keeps the value and only sets the flag, so a saved recipe still reads as
    // saved while its request is open.
    const auto saving = BookmarkState::bookmarked().beginLoading();
    EXPECT_EQ(saving.value(), std::optional(true));
    EXPECT_TRUE(saving.isLoading);
    EXPECT_EQ(BookmarkState::bookmarked(), BookmarkState(true, false));
    EXPECT_EQ(BookmarkState::notBookmarked().beginLoading(), BookmarkState(false, true));
    // Built once: every call gives the same object.
    EXPECT_EQ(&BookmarkState::bookmarked(), &BookmarkState::bookmarked());
}

TEST(BookmarkState, EqualityComparesTheValueAbsenceIncludedAndTheLoadingFlag) {
    EXPECT_EQ(BookmarkState(std::nullopt, false), BookmarkState::initialized());
    // An absent value means unknown and must not compare equal to a known false.
    EXPECT_NE(BookmarkState(std::nullopt, false), BookmarkState::notBookmarked());
    EXPECT_NE(BookmarkState::initialized(), BookmarkState::loading());
    EXPECT_NE(BookmarkState::bookmarked(), BookmarkState::notBookmarked());

    // Changes a copy made by auto; the last check makes sure that the constant itself kept its
    // flag.
    auto state = BookmarkState::notBookmarked();
    state.isLoading = true;
    EXPECT_EQ(state, BookmarkState::notBookmarked().beginLoading());
    EXPECT_FALSE(BookmarkState::notBookmarked().isLoading);
}

TEST(BookmarkStateChange, EqualWhenRecipeAndStateAre) {
    const BookmarkStateChange change(7, BookmarkState::bookmarked());
    EXPECT_EQ(change, BookmarkStateChange(7, BookmarkState(true, false)));
    // This line and the next change one part at a time, first the recipe id and then the loading
    // flag.
    EXPECT_NE(change, BookmarkStateChange(8, BookmarkState::bookmarked()));
    EXPECT_NE(change, BookmarkStateChange(7, BookmarkState::bookmarked().beginLoading()));
    EXPECT_EQ(change.recipeId(), 7);
    EXPECT_EQ(change.bookmarkState(), BookmarkState::bookmarked());
}

TEST(BookmarkToggle, FakeDefaultsToBothFlagsFalseAndEqualityComparesBoth) {
    EXPECT_EQ(BookmarkToggle::fake(), (BookmarkToggle{.isBookmarked = false, .shouldNudgeFollowing = false}));
    EXPECT_EQ(BookmarkToggle::fake(true), (BookmarkToggle{.isBookmarked = true, .shouldNudgeFollowing = false}));
    // Here only the nudge flag differs, and on the next line only the saved flag, so a comparison
    // that skipped either one would fail.
    EXPECT_NE(BookmarkToggle::fake(true, true), BookmarkToggle::fake(true, false));
    EXPECT_NE(BookmarkToggle::fake(false, true), BookmarkToggle::fake(true, true));
}

} // namespace

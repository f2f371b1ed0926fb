/*
 * Checks the ways of building a RecipeLoggingContext and how contexts compare. Each form fills the
 * fields it takes and leaves the rest absent, and equality looks at the field values and not at
 * the form that was used. An absent field therefore has to stay distinct from a present zero or
 * empty text.
 */
#include "TesselAppBase/Main/Logging/RecipeLoggingContext.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using TesselAppBase::RecipeLoggingContext;
using Tracewire::FindMethod;
using Tracewire::Ref;
using Tracewire::Via;

// After each construction the test reads the fields given and also some that the form does not
// take, which must be nullopt and not 0.
TEST(RecipeLoggingContextTest, EachFormSetsOnlyItsOwnFields) {
    const auto positioned = RecipeLoggingContext("search", Ref("search_result"), Via("recipe_card"), 3, "curry");
    EXPECT_EQ(positioned.findMethod(), FindMethod("search"));
    EXPECT_EQ(positioned.ref(), Ref("search_result"));
    EXPECT_EQ(positioned.via(), Via("recipe_card"));
    EXPECT_EQ(positioned.position(), 3);
    EXPECT_EQ(positioned.keyword(), "curry");
    EXPECT_EQ(positioned.resourceId(), std::nullopt);

    const auto resource = RecipeLoggingContext::withResourceId("feed", std::nullopt, Via("icon"), 11);
    EXPECT_EQ(resource.resourceId(), 11);
    EXPECT_EQ(resource.ref(), std::nullopt);
    EXPECT_EQ(resource.position(), std::nullopt);
    EXPECT_EQ(resource.cooksnapId(), std::nullopt);

    const auto cooksnap = RecipeLoggingContext::withCooksnapId("feed", Ref("feed"), std::nullopt, 12);
    EXPECT_EQ(cooksnap.cooksnapId(), 12);
    EXPECT_EQ(cooksnap.resourceId(), std::nullopt);

    const auto contest = RecipeLoggingContext::withContestId(Ref("challenge_page"), Via("recipe_card"), 13);
    // This form takes no find method and stores FindMethod::null(), a value of its own, where the
    // other unset fields are nullopt.
    EXPECT_EQ(contest.findMethod(), FindMethod::null());
    EXPECT_EQ(contest.ref(), Ref("challenge_page"));
    EXPECT_EQ(contest.via(), Via("recipe_card"));
    EXPECT_EQ(contest.contestId(), 13);

    const auto collection = RecipeLoggingContext::withCollectionId("collection", Ref("collection"), 14);
    // The collection form has no parameter for the interface element, so that field stays absent.
    EXPECT_EQ(collection.via(), std::nullopt);
    EXPECT_EQ(collection.collectionId(), 14);
    EXPECT_EQ(collection.contestId(), std::nullopt);
}

TEST(RecipeLoggingContextTest, EqualityComparesEveryField) {
    const FindMethod method = "feed";
    const Ref ref = "feed";
    const Via via = "recipe_card";

    // Forms whose own field is absent give the same context.
    const auto base = RecipeLoggingContext(method, ref, via, std::nullopt, std::nullopt);
    // With its id absent the resource form has nothing to tell it apart from the general form.
    EXPECT_EQ(RecipeLoggingContext::withResourceId(method, ref, via, std::nullopt), base);
    EXPECT_EQ(RecipeLoggingContext::withCooksnapId(method, ref, via, std::nullopt), base);

    // Only the contest form sets a contest id; it never equals another form.
    const auto contest = RecipeLoggingContext::withContestId(ref, via, 5);
    // The right side matches the contest form in find method, reference and interface element, so
    // only the contest id 5 makes the two differ.
    EXPECT_NE(contest, RecipeLoggingContext(FindMethod::null(), ref, via, std::nullopt, std::nullopt));
    EXPECT_EQ(contest, RecipeLoggingContext::withContestId(ref, via, 5));

    // Each entry differs from base in a single field, so a field left out of the comparison makes
    // its entry fail.
    const RecipeLoggingContext differing[] = {
        RecipeLoggingContext(method, ref, via, 0, std::nullopt),            // position 0 is not absent
        RecipeLoggingContext(method, ref, via, std::nullopt, ""),           // nor is the empty keyword
        RecipeLoggingContext("search", ref, via, std::nullopt, std::nullopt),
        RecipeLoggingContext(method, std::nullopt, via, std::nullopt, std::nullopt),
        RecipeLoggingContext(method, ref, std::nullopt, std::nullopt, std::nullopt),
        RecipeLoggingContext::withResourceId(method, ref, via, 0),
        RecipeLoggingContext::withCooksnapId(method, ref, via, 0),
        RecipeLoggingContext::withCollectionId(method, ref, std::nullopt),  // no interface element
    };
    for (const auto& context : differing) EXPECT_NE(context, base);

    // Here both sides have a keyword, so the values themselves must be compared and not just
    // whether they are present.
    EXPECT_NE(RecipeLoggingContext(method, ref, via, 1, "a"), RecipeLoggingContext(method, ref, via, 1, "b"));
    // The same number 7 sits in two different fields, which must not count as equal.
    EXPECT_NE(RecipeLoggingContext::withResourceId(method, ref, via, 7),
              RecipeLoggingContext::withCooksnapId(method, ref, via, 7));
}

} // namespace

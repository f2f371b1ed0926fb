/*
 * Checks how a reference, an id with a type text, is resolved into an entity against a page of
 * side-loaded feed objects. Small helpers assemble JSON objects, page() decodes them, and the
 * tests pass the page to the mappers together with a reference and, for comments, an actor who
 * stands as author. Because an author reference may itself name a recipe or a carousel, resolution
 * is recursive, and the later tests check that cycles, long chains and wide fan-outs end. Mapper
 * errors raised anywhere along the way must reach the caller.
 */
#include "Outside/Entityset/FeedItemDataType.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedCooksCarouselMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedItemDataMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedRecipePreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace TesselAppBase;
using Endpointry::FeedItemExtraDTO;
using Entityset::FeedUser;
using Type = Entityset::FeedItemDataType;
using Page = std::vector<Endpointry::FeedItemPolymorphicDTO>;

// Adds the surrounding brackets, so callers pass bare objects joined by commas. The order of the
// text is the order of the page, which matters to tests that index into it or rely on the first
// match.
Page page(std::string_view objects) {
    return Foundation::JSONDecoder().decode<Page>(Foundation::Data::fromString("[" + std::string(objects) + "]"));
}

// The name goes into the JSON unescaped, so it must not contain quotes or backslashes. Everything
// but id and name is fixed, which leaves two users of the same id distinguishable by name alone.
std::string user(int id, std::string_view name) {
    return R"({"type": "user", "id": )" + std::to_string(id) + R"(, "name": ")" + std::string(name) +
           R"(", "href": "https://c.example/u", "kitova_id": "k", "published_cooksnaps_count": 0, "published_recipes_count": 0})";
}

// The author is the raw JSON of a reference, not a name. Left empty, the "user" key is omitted
// altogether, which tests a recipe without a reference rather than one whose reference finds
// nobody.
std::string recipe(int id, std::string_view author = "", std::string_view title = "") {
    std::string json = R"({"type": "recipe", "id": )" + std::to_string(id) + R"(, "url": "https://c.example/r", "title": ")" +
                       std::string(title) + "\"";
    if (!author.empty()) json += R"(, "user": )" + std::string(author);
    return json + "}";
}

// Takes only known types. Tests that need a text outside the enumeration, such as "User" or
// "nonsense", build the FeedItemExtraDTO by hand.
FeedItemExtraDTO ref(std::int64_t id, Type type) { return FeedItemExtraDTO{id, std::string(type.rawValue())}; }

// Turns a DTOMapperError into its message. The fixed text at the end makes a comparison with an
// expected message fail when nothing is thrown, and an exception of another type passes through
// and fails the test.
std::string errorOf(auto&& call) {
    try {
        call();
    } catch (const DTOMapperError& error) {
        return error.errorDescription().value_or("");
    }
    return "no throw";
}

// One object of every kind, all with identifier 1.
const Page& everyKind() {
    // Decoded once, on the first call, and then shared read-only. With the same identifier
    // everywhere, only the type can select an object. The recipe names user 1 as its author, while
    // the comment names nobody and depends on the actor passed by the caller.
    static const Page objects = page(user(1, "Ann") + "," + recipe(1, R"({"id": 1, "type": "user"})") + R"(,
        {"type": "reaction", "id": 1, "emoji": "👍"},
        {"type": "tip", "id": 1, "user": {"id": 1, "type": "user"}, "descriptions": [], "images": []},
        {"type": "comment", "id": 1, "created_at": 0, "comments_count": 0, "click_action": "show_thread", "attachments": []},
        {"type": "comment_attachment", "id": 1, "comment_id": 1, "image": {"id": "i"}},
        {"type": "feeds/contest", "id": 1},
        {"type": "feeds/cooksnap_collection", "id": 1, "title": "t", "cooksnaps": []},
        {"type": "feeds/seasonal_recipes_carousel", "id": 1, "title": "t", "recipes": [], "search_query": "q"},
        {"type": "feeds/tips_collection", "id": 1, "title": "t", "tips": []},
        {"type": "feeds/tags_collection", "id": 1, "title": "t", "items": []},
        {"type": "seasonal_ingredient", "id": 1, "title": "t", "subtitle": "s", "name": "n", "search_query": "q",
         "image": {"id": "i"}, "recipes": []},
        {"type": "feeds/top_cooksnapped_recipes", "id": 1, "title": "t", "subtitle": "s", "recipes": []},
        {"type": "feeds/cooks_carousel", "id": 1, "title": "t", "cooks": []},
        {"type": "feeds/challenges_collection", "id": 1, "title": "t", "challenges": []})");
    return objects;
}

// Goes by the position of the alternative held in the result, so reordering the FeedItemData cases
// or the data types means updating the table too. Row 3, for example, must give position 8.
TEST(FeedItemDataMapper, EachDataTypeResolvesToItsCase) {
    // The position of the expected FeedItemData case per data type; -1 for nothing.
    const int expected[16] = {0, 1, 2, 8, 3, 4, -1, -1, 5, 6, 7, 9, 10, 11, 12, 13};
    const auto types = Type::allCases();
    // The loop below indexes the table by row, so a seventeenth type would read past its end. The
    // assertion stops the test before that.
    ASSERT_EQ(types.size(), 16u);
    const FeedItemExtraDTO actor{1, "user"};
    for (std::size_t row = 0; row < types.size(); ++row) {
        auto data = FeedItemDataMapper::toEntity(ref(1, types[row]), actor, everyKind());
        // An empty result becomes -1, which no real alternative has, so that rows 6 and 7 can be
        // written in the same table as the others.
        const int position = data ? static_cast<int>(data->index()) : -1;
        EXPECT_EQ(position, expected[row]) << types[row].rawValue();
    }
    // Goes one step deeper: the name can only come from following the recipe's own author
    // reference to user 1 of the same page.
    auto resolvedRecipe = FeedItemDataMapper::toEntity(ref(1, Type::recipes), actor, everyKind());
    EXPECT_EQ(resolvedRecipe->as<Entityset::FeedRecipe>()->user.name, "Ann");
}

// Both the id and the exact type text must match. Id 5 occurs three times in this page, but never
// as a recipe, and "User" with a capital letter finds neither of the two users.
TEST(FeedItemDataMapper, TheFirstDesignatedObjectWinsAndTypesGateTheMatch) {
    auto objects = page(user(5, "first") + "," + user(5, "second") + "," + R"({"type": "feeds/other_collection", "id": 7,
        "title": "t", "items": []}, {"type": "feeds/contest", "id": 8}, {"type": "brand_new", "id": 5})");
    auto first = FeedItemDataMapper::toEntity(ref(5, Type::users), std::nullopt, objects);
    EXPECT_EQ(first->as<FeedUser>()->name, "first");
    EXPECT_EQ(FeedItemDataMapper::toEntity(ref(5, Type::recipes), std::nullopt, objects), std::nullopt);
    EXPECT_EQ(FeedItemDataMapper::toEntity(FeedItemExtraDTO{5, "User"}, std::nullopt, objects), std::nullopt);
    // Object 7 has the same fields as a tags collection but another type text, so it is not
    // accepted as one. Contest 8 is present under its own type and still resolves to nothing.
    EXPECT_EQ(FeedItemDataMapper::toEntity(ref(7, Type::tagsCollections), std::nullopt, objects), std::nullopt);
    EXPECT_EQ(FeedItemDataMapper::toEntity(ref(8, Type::contests), std::nullopt, objects), std::nullopt);
    EXPECT_EQ(FeedItemDataMapper::toEntity(std::nullopt, std::nullopt, objects), std::nullopt);
}

// Separates two kinds of missing author. Recipe 1 has no reference and yields no entity, whereas
// recipe 2 refers to user 40, who is not in the page, and yields a recipe with a placeholder
// carrying that id. A comment follows the same rule with the actor as its reference.
TEST(FeedItemDataMapper, AuthorsFallBackToPlaceholdersButNeedAReference) {
    auto objects = page(recipe(1) + "," + recipe(2, R"({"id": 40, "type": "user"})") + R"(,
        {"type": "comment", "id": 3, "created_at": 0, "comments_count": 0, "click_action": "show_thread", "attachments": []})");
    EXPECT_EQ(FeedItemDataMapper::toEntity(ref(1, Type::recipes), std::nullopt, objects), std::nullopt);
    auto withPlaceholder = FeedItemDataMapper::toEntity(ref(2, Type::recipes), std::nullopt, objects);
    EXPECT_EQ(withPlaceholder->as<Entityset::FeedRecipe>()->user, FeedUser::unresolvedUser(40));
    EXPECT_EQ(FeedItemDataMapper::toEntity(ref(3, Type::comments), std::nullopt, objects), std::nullopt);
    auto comment = FeedItemDataMapper::toEntity(ref(3, Type::comments), FeedItemExtraDTO{41, "user"}, objects);
    EXPECT_EQ(comment->as<Entityset::FeedComment>()->user, FeedUser::unresolvedUser(41));

    // A user reference never gives nothing, whatever it designates.
    for (const auto& reference : {ref(99, Type::users), FeedItemExtraDTO{2, "nonsense"}, ref(2, Type::recipes)}) {
        // The three references fail in different ways: an absent id, an unknown type text, and an
        // object that exists but is a recipe. The placeholder keeps the reference's id each time,
        // so the last gives user 2 although 2 is a recipe.
        EXPECT_EQ(FeedUserMapper::toEntity(reference, objects), FeedUser::unresolvedUser(reference.id)) << reference.type;
    }
}

// Unlike the full recipe, a preview has an optional user, so an author that cannot be found leaves
// it empty instead of producing a placeholder.
TEST(FeedRecipePreviewMapper, HasAUserOnlyWhenTheAuthorIsSideLoaded) {
    auto objects = page(user(1, "Ann") + "," + recipe(2, "", "Soup"));
    // A copy, so that the author can be changed for each case while the page being searched stays
    // as decoded.
    auto dto = *objects[1].as<Endpointry::FeedRecipeDTO>();
    auto preview = FeedRecipePreviewMapper::toEntity(dto, objects);
    EXPECT_EQ(preview.user, std::nullopt);
    EXPECT_EQ(preview.title, "Soup");
    EXPECT_EQ(preview.story, "");
    for (const auto& [author, hasUser] : std::vector<std::pair<FeedItemExtraDTO, bool>>{
             {ref(1, Type::users), true}, {ref(9, Type::users), false}, {ref(2, Type::recipes), false}}) {
        // User 1 is in the page, user 9 is not, and object 2 is found but is a recipe, so only the
        // first gives the preview a user.
        dto.user = author;
        EXPECT_EQ(FeedRecipePreviewMapper::toEntity(dto, objects).user.has_value(), hasUser) << author.id;
    }
}

// The cooksnaps in this text carry no recipe of their own, while the latest recipes 21 and 22 are
// complete entries of the cook.
constexpr std::string_view carousel = R"({"type": "feeds/cooks_carousel", "id": 50, "title": "Cooks", "cooks": [
    {"id": 1, "kitova_id": "a", "published_cooksnaps_count": 1, "published_recipes_count": 2,
     "latest_cooksnaps": [{"id": 11, "created_at": 0, "comments_count": 0, "attachments": []},
                          {"id": 12, "created_at": 0, "comments_count": 0, "attachments": []}],
     "latest_recipes": [{"id": 21, "url": "https://c.example/r"}, {"id": 22, "url": "https://c.example/r"}]}]})";

// Since the cooksnaps name no recipe, the mapper gives both of them the first recipe object of the
// page: 100, titled "A", never 101.
TEST(FeedCooksCarouselMapper, CooksnapPreviewsTakeThePagesFirstRecipe) {
    auto objects = page(std::string(carousel) + "," + recipe(100, "", "A") + "," + recipe(101, "", "B"));
    const auto& dto = *objects[0].as<Endpointry::FeedCooksCarouselDTO>();
    auto mapped = FeedCooksCarouselMapper::toEntity(dto, objects);
    EXPECT_EQ(mapped.id, 50);
    ASSERT_EQ(mapped.cooks.size(), 1u);
    const auto& cook = mapped.cooks[0];
    ASSERT_EQ(cook.latestCooksnaps.size(), 2u);
    EXPECT_EQ(cook.latestCooksnaps[0].id, 11);
    for (const auto& cooksnap : cook.latestCooksnaps) EXPECT_EQ(cooksnap.recipe.title, "A");
    ASSERT_EQ(cook.latestRecipes.size(), 2u);
    EXPECT_EQ(cook.latestRecipes[1].id, 22);

    // Recipes nested in the carousel do not count as recipes of the page. With no top-level recipe
    // the cooksnaps are dropped, although 21 and 22 are still mapped as latest recipes.
    auto noRecipes = page(carousel);
    auto bare = FeedCooksCarouselMapper::toEntity(*noRecipes[0].as<Endpointry::FeedCooksCarouselDTO>(), noRecipes);
    EXPECT_TRUE(bare.cooks[0].latestCooksnaps.empty());
    EXPECT_EQ(bare.cooks[0].latestRecipes.size(), 2u);
}

// Recipes 1 and 2 name each other and recipe 3 names itself. A recipe is no user, so the author
// ends as a placeholder with the id of the first reference; returning at all is the other half of
// the check.
TEST(FeedItemDataMapper, ACycleOfAuthorReferencesEnds) {
    auto objects = page(recipe(1, R"({"id": 2, "type": "recipe"})") + "," + recipe(2, R"({"id": 1, "type": "recipe"})") +
                        "," + recipe(3, R"({"id": 3, "type": "recipe"})"));
    auto first = FeedItemDataMapper::toEntity(ref(1, Type::recipes), std::nullopt, objects);
    EXPECT_EQ(first->as<Entityset::FeedRecipe>()->user, FeedUser::unresolvedUser(2));
    auto self = FeedItemDataMapper::toEntity(ref(3, Type::recipes), std::nullopt, objects);
    EXPECT_EQ(self->as<Entityset::FeedRecipe>()->user, FeedUser::unresolvedUser(3));
}

// Recipes 1 to count, each authored by the next; the last, authored by a user, has an unusable
// reaction count.
Page authorChain(int count) {
    // The unusable count serves as a probe: resolving the chain throws only if this last recipe is
    // reached. With a count of 3 the page reads 1 to 2 to 3, and 3 throws.
    auto last = page(R"({"type": "recipe", "id": )" + std::to_string(count) + R"(, "url": "https://c.example/r",
        "user": {"id": 1, "type": "user"},
        "reaction_counts": [{"count": 1, "reactable_id": 9, "reactable_type": "recipe"}]})");
    // One decoded recipe is the template for all links; each copy gets its own id and author.
    auto link = page(recipe(0))[0];
    Page objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int id = 1; id < count; ++id) {
        auto dto = *link.as<Endpointry::FeedRecipeDTO>();
        dto.id = id;
        dto.user = ref(id + 1, Type::recipes);
        objects.push_back(Endpointry::FeedItemPolymorphicDTO::recipe(std::move(dto)));
    }
    objects.push_back(last[0]);
    return objects;
}

TEST(FeedItemDataMapper, AChainOfAuthorsEndsAtTheDepthBound) {
    // Within the bound the chain is followed to its end, whose throw passes up; one step beyond
    // it, the last recipe is never reached.
    constexpr int bound = static_cast<int>(FeedSideLoadedData::maximumDepth);
    // A chain of exactly the bound's length is followed to its last recipe, so the error appears.
    // One recipe more and the same start gives a placeholder for its direct author, recipe 2.
    EXPECT_EQ(errorOf([&] { FeedItemDataMapper::toEntity(ref(1, Type::recipes), std::nullopt, authorChain(bound)); }),
              DTOMapperError::invalidReactionCountMessage);
    auto resolved = FeedItemDataMapper::toEntity(ref(1, Type::recipes), std::nullopt, authorChain(bound + 1));
    EXPECT_EQ(resolved->as<Entityset::FeedRecipe>()->user, FeedUser::unresolvedUser(2));

    // A page of twenty thousand: every recipe resolves, as the page mapper does it, without
    // running out of stack.
    constexpr int count = 20'000;
    const auto objects = authorChain(count);
    // The lookups below share this one index, where the calls above pass the page itself.
    FeedSideLoadedData index(objects);
    // A chain starting at id holds count - id + 1 recipes. From count - bound + 1 onwards that is
    // within the bound and the throwing recipe could be reached, so the loop stops short of those
    // starts.
    for (int id = 1; id < count - bound; ++id) {
        auto recipe = FeedItemDataMapper::toEntity(ref(id, Type::recipes), std::nullopt, index);
        // Asserting ends the test at the first bad recipe instead of reporting thousands.
        ASSERT_TRUE(recipe) << id;
        ASSERT_EQ(recipe->as<Entityset::FeedRecipe>()->user, FeedUser::unresolvedUser(id + 1)) << id;
    }
}

TEST(FeedItemDataMapper, AuthorsNamingOtherCarouselsAreFollowedOncePerPage) {
    // Twelve carousels whose cook's six recipes are each authored by the next carousel: followed
    // anew for every reference, that is six to the twelfth carousels.
    std::string objects;
    // Recipe ids are 100 times the carousel's id plus 0 to 5, so carousel 3 holds 300 to 305 and
    // none repeats. The twelfth names carousel 13, which does not exist, and that ends the chain.
    for (int id = 1; id <= 12; ++id) {
        std::string recipes;
        for (int r = 0; r < 6; ++r)
            recipes += std::string(r ? "," : "") + R"({"id": )" + std::to_string(100 * id + r) +
                       R"(, "url": "https://c.example/r", "user": {"id": )" + std::to_string(id + 1) + R"(, "type": ")" +
                       std::string(Type(Type::cooksCarousels).rawValue()) + R"("}})";
        objects += std::string(id > 1 ? "," : "") + R"({"type": "feeds/cooks_carousel", "id": )" + std::to_string(id) +
                   R"(, "title": "Cooks", "cooks": [{"id": 1, "kitova_id": "a", "published_cooksnaps_count": 0,
                   "published_recipes_count": 6, "latest_cooksnaps": [], "latest_recipes": [)" + recipes + "]}]}";
    }
    const auto data = page(objects);
    // Six to the twelfth is 2,176,782,336, so finishing promptly is itself the evidence that a
    // carousel already followed is not followed again.
    auto resolved = FeedItemDataMapper::toEntity(ref(1, Type::cooksCarousels), std::nullopt, data);
    const auto* carousel = resolved->as<Entityset::FeedCooksCarousel>();
    ASSERT_NE(carousel, nullptr);
    ASSERT_EQ(carousel->cooks.at(0).latestRecipes.size(), 6u);
    // The author reference finds a carousel, not a user, so the previews stay without one.
    for (const auto& preview : carousel->cooks[0].latestRecipes) EXPECT_EQ(preview.user, std::nullopt);
}

// The path to the error runs from carousel 50 through cook 2 and recipe 21 to recipe 9. The first
// cook maps without trouble, yet no partial carousel is returned.
TEST(FeedItemDataMapper, AThrowDeepInsideFailsTheResolution) {
    // The second cook's recipe names as author a recipe with an unusable reaction count.
    auto objects = page(R"({"type": "feeds/cooks_carousel", "id": 50, "title": "Cooks", "cooks": [
        {"id": 1, "kitova_id": "a", "published_cooksnaps_count": 0, "published_recipes_count": 0,
         "latest_cooksnaps": [], "latest_recipes": []},
        {"id": 2, "kitova_id": "b", "published_cooksnaps_count": 0, "published_recipes_count": 0, "latest_cooksnaps": [],
         "latest_recipes": [{"id": 21, "url": "https://c.example/r", "user": {"id": 9, "type": "recipe"}}]}]},
        {"type": "recipe", "id": 9, "url": "https://c.example/r", "user": {"id": 1, "type": "user"},
         "reaction_counts": [{"count": 1, "reactable_id": 9, "reactable_type": "recipe"}]},
        {"type": "comment", "id": 3, "created_at": 0, "comments_count": 0, "attachments": []})");
    EXPECT_EQ(errorOf([&] { FeedItemDataMapper::toEntity(ref(50, Type::cooksCarousels), std::nullopt, objects); }),
              DTOMapperError::invalidReactionCountMessage);
    // Comment 3 has no click action. An actor is passed so that the missing author does not decide
    // the outcome.
    EXPECT_EQ(errorOf([&] { FeedItemDataMapper::toEntity(ref(3, Type::comments), FeedItemExtraDTO{1, "user"}, objects); }),
              DTOMapperError::invalidFeedCommentClickActionMessage);
}

} // namespace

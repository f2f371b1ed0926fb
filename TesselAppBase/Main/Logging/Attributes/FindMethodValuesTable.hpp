// The app's find methods (Tracewire::FindMethod), one entry per line in declaration
// order: the member name and the text the analytics events carry. Each text is a contract with
// the analytics pipeline and stays exactly as written, repeats and irregular texts included.
//
// An X-macro list, included more than once on purpose (no include guard): define
// TESSEL_FIND_METHOD(name, "text") before including it; it is undefined again at the end.

#ifndef TESSEL_FIND_METHOD
#define TESSEL_FIND_METHOD(name, text)
#endif

TESSEL_FIND_METHOD(achievement, "achievement")
TESSEL_FIND_METHOD(activityTab, "activity_tab")
TESSEL_FIND_METHOD(claimedPerks, "claimed_perks")
TESSEL_FIND_METHOD(collection, "collection")
TESSEL_FIND_METHOD(collectionDrawer, "collection_drawer")
TESSEL_FIND_METHOD(comment, "comment")
TESSEL_FIND_METHOD(cookedRecipes, "cooked_recipes")
TESSEL_FIND_METHOD(cooksnap, "cooksnap")
TESSEL_FIND_METHOD(feed, "feed")
TESSEL_FIND_METHOD(followRecommendationList, "follow_recommendation_list")
TESSEL_FIND_METHOD(guestFeed, "guest_feed")
TESSEL_FIND_METHOD(inbox, "inbox")
TESSEL_FIND_METHOD(ingredientDetail, "ingredient_detail_page")
TESSEL_FIND_METHOD(ingredientList, "ingredient_list_page")
TESSEL_FIND_METHOD(insight, "insight")
TESSEL_FIND_METHOD(inspirationFeed, "inspiration_feed")
TESSEL_FIND_METHOD(internationalProfiles, "international_profiles")
TESSEL_FIND_METHOD(myRecipe, "my_recipe")
TESSEL_FIND_METHOD(networkFeed, "network_feed")
TESSEL_FIND_METHOD(newRecipe, "new_recipe")
TESSEL_FIND_METHOD(perkDetails, "perk_details")
TESSEL_FIND_METHOD(premiumPerks, "premium_perks")
TESSEL_FIND_METHOD(profile, "profile_page")
TESSEL_FIND_METHOD(pushNotification, "push_notification")
TESSEL_FIND_METHOD(recipe, "recipe")
TESSEL_FIND_METHOD(recipeAuthorPreview, "recipe.author_preview")
TESSEL_FIND_METHOD(recipeComments, "recipe_comments")
TESSEL_FIND_METHOD(recipeEditor, "recipe_editor")
TESSEL_FIND_METHOD(recipePage, "recipe_page")
TESSEL_FIND_METHOD(recipeSearch, "recipe_search")
TESSEL_FIND_METHOD(recipeSearchIntegratedBookmark, "recipe_search_integrated_bookmark")
TESSEL_FIND_METHOD(relaunch, "relaunch")
TESSEL_FIND_METHOD(search, "search")
TESSEL_FIND_METHOD(searchFilters, "search_filters_page")
TESSEL_FIND_METHOD(searchResult, "search_result")
TESSEL_FIND_METHOD(searchTab, "search_tab")
TESSEL_FIND_METHOD(settings, "settings")
TESSEL_FIND_METHOD(tipViewer, "tip_page")
TESSEL_FIND_METHOD(uncookedRecipes, "uncooked_recipes")
TESSEL_FIND_METHOD(uncookedRecipesKebab, "uncooked_recipes_kebab")
TESSEL_FIND_METHOD(youTab, "you_tab")
TESSEL_FIND_METHOD(youTabRecipes, "you_tab_recipes")
TESSEL_FIND_METHOD(youTabSaved, "you_tab_saved")

#undef TESSEL_FIND_METHOD

/*
 * Converts a timeline into plain output structs and encodes those as JSON. Each struct's
 * codingKeys fix the names that appear in the text, so the struct members can be renamed without
 * changing the output. The encode method walks the entries through output(), which flattens each
 * entry's enums, URLs and caption, and then adds the reload policy.
 */
#include "TesselWidgetCore/Runner/TimelineJSON.hpp"

#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace WidgetRunner {

namespace {

using Entry = TesselWidgetCore::SavedRecipesTimelineEntry;

struct RecipeOutput {
    std::int64_t id = 0;
    std::optional<std::string> url{};
    double width = 0;
    double height = 0;
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &RecipeOutput::id), Foundation::key("url", &RecipeOutput::url),
                               Foundation::key("width", &RecipeOutput::width), Foundation::key("height", &RecipeOutput::height));
};

// Shared by the caption and the policy: the name says which case it is, and only the field
// belonging to that case is filled. "numberOfBookmarks" carries count, "after" carries date, while
// "home" and "never" carry neither.
struct CaseOutput {
    std::string name{};
    std::optional<std::int64_t> count{};
    std::optional<std::string> date{};
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("case", &CaseOutput::name), Foundation::key("count", &CaseOutput::count),
                               Foundation::key("date", &CaseOutput::date));
};

struct EntryOutput {
    std::string date{};
    std::optional<std::string> icon{};
    std::string title{};
    CaseOutput caption{};
    std::optional<std::string> url{};
    std::vector<RecipeOutput> recipes{};
    std::optional<std::string> additionalIconUrl{};
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("date", &EntryOutput::date), Foundation::key("icon", &EntryOutput::icon),
        Foundation::key("title", &EntryOutput::title), Foundation::key("caption", &EntryOutput::caption),
        Foundation::key("url", &EntryOutput::url), Foundation::key("recipes", &EntryOutput::recipes),
        Foundation::key("additional_icon_url", &EntryOutput::additionalIconUrl));
};

struct TimelineOutput {
    std::vector<EntryOutput> entries{};
    CaseOutput policy{};
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("entries", &TimelineOutput::entries),
                                                              Foundation::key("policy", &TimelineOutput::policy));
};

// These strings are part of the output format. The switch has no default, so a compiler that
// checks enum switches can point out a newly added case; a value outside the enum gives an empty
// string.
std::string iconName(Entry::Icon icon) {
    switch (icon) {
    case Entry::Icon::home: return "home";
    case Entry::Icon::bookmark: return "bookmark";
    }
    return {};
}

std::string titleName(Entry::Title title) {
    switch (title) {
    case Entry::Title::home: return "home";
    case Entry::Title::savedRecipes: return "savedRecipes";
    case Entry::Title::recentlySavedRecipes: return "recentlySavedRecipes";
    }
    return {};
}

// Keeps a missing URL missing, so its key is left out rather than printed as an empty string.
std::optional<std::string> text(const std::optional<Foundation::URL>& url) {
    if (!url) return std::nullopt;
    return url->absoluteString();
}

EntryOutput output(const Entry& entry) {
    EntryOutput result;
    result.date = entry.date().iso8601String();
    if (entry.icon()) result.icon = iconName(*entry.icon());
    result.title = titleName(entry.title());
    // The cast yields null for another kind of caption, so everything that is not a bookmark count
    // is printed as "home". A new caption case needs its own branch here.
    if (const auto* number = entry.caption().as<Entry::Caption::NumberOfBookmarks>()) {
        result.caption = CaseOutput{"numberOfBookmarks", number->count, std::nullopt};
    } else {
        result.caption = CaseOutput{"home", std::nullopt, std::nullopt};
    }
    result.url = text(entry.url());
    for (const auto& recipe : entry.recipes()) {
        // A recipe without a picture gets a zero size. Width and height are not optional, so it
        // prints 0 for both instead of dropping the keys.
        const auto size = recipe.image() ? recipe.image()->size() : CoreGraphics::CGSize{};
        result.recipes.push_back(RecipeOutput{recipe.id(), text(recipe.url()), size.width, size.height});
    }
    result.additionalIconUrl = text(entry.additionalIconUrl());
    return result;
}

} // namespace

std::string TimelineJSON::encode(const WidgetKit::Timeline<Entry>& timeline) {
    TimelineOutput result;
    for (const auto& entry : timeline.entries) result.entries.push_back(output(entry));
    // As with captions, a policy other than "after" is printed as "never".
    if (const auto* after = timeline.policy.as<WidgetKit::TimelineReloadPolicy::After>()) {
        result.policy = CaseOutput{"after", std::nullopt, after->date.iso8601String()};
    } else {
        result.policy = CaseOutput{"never", std::nullopt, std::nullopt};
    }
    const auto data = Foundation::JSONEncoder().encode(result);
    // The length is passed explicitly because the encoded bytes are not treated as a
    // null-terminated string.
    return std::string(reinterpret_cast<const char*>(data.data()), data.count());
}

} // namespace WidgetRunner

#pragma once

#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace TesselWidgetCore {

// What the widget shows from `date` on. It carries no text: the widget's views turn the icon,
// title and caption cases into pictures and localized texts.
class SavedRecipesTimelineEntry {
public:
    enum class Icon { home, bookmark };
    enum class Title { home, savedRecipes, recentlySavedRecipes };

    // The caption: the user's number of saved recipes, or the home caption.
    class Caption {
    public:
        struct NumberOfBookmarks {
            std::int64_t count = 0;
            friend bool operator==(const NumberOfBookmarks&, const NumberOfBookmarks&) = default;
        };
        struct Home {
            friend bool operator==(const Home&, const Home&) = default;
        };

        static Caption numberOfBookmarks(std::int64_t count) { return Caption(NumberOfBookmarks{count}); }
        static Caption home() { return Caption(Home{}); }

        template <class Case>
        bool is() const {
            return std::holds_alternative<Case>(value_);
        }
        template <class Case>
        const Case* as() const {
            return std::get_if<Case>(&value_);
        }

        friend bool operator==(const Caption&, const Caption&) = default;

    private:
        explicit Caption(std::variant<NumberOfBookmarks, Home> value) : value_(value) {}

        std::variant<NumberOfBookmarks, Home> value_;
    };

    // One recipe picture with the link that opens the recipe. Equal when the ids and links are
    // equal and the picture is the same image object.
    class Recipe {
    public:
        Recipe(std::int64_t id, UIKit::UIImageRef image, std::optional<Foundation::URL> url)
            : id_(id), image_(std::move(image)), url_(std::move(url)) {}

        std::int64_t id() const { return id_; }
        const UIKit::UIImageRef& image() const { return image_; }
        const std::optional<Foundation::URL>& url() const { return url_; }

        friend bool operator==(const Recipe&, const Recipe&) = default;

    private:
        std::int64_t id_;
        UIKit::UIImageRef image_;
        std::optional<Foundation::URL> url_;
    };

    // Stores the values as given (note: the title comes before the caption here).
    SavedRecipesTimelineEntry(Foundation::Date date, std::optional<Icon> icon, Title title, Caption caption,
                              std::optional<Foundation::URL> url, std::vector<Recipe> recipes,
                              std::optional<Foundation::URL> additionalIconUrl)
        : date_(date),
          icon_(icon),
          caption_(std::move(caption)),
          title_(title),
          url_(std::move(url)),
          recipes_(std::move(recipes)),
          additionalIconUrl_(std::move(additionalIconUrl)) {}

    Foundation::Date date() const { return date_; }
    const std::optional<Icon>& icon() const { return icon_; }
    const Caption& caption() const { return caption_; }
    Title title() const { return title_; }
    // The link the widget as a whole opens.
    const std::optional<Foundation::URL>& url() const { return url_; }
    // In display order.
    const std::vector<Recipe>& recipes() const { return recipes_; }
    // The link of the entry's additional icon.
    const std::optional<Foundation::URL>& additionalIconUrl() const { return additionalIconUrl_; }

private:
    Foundation::Date date_;
    std::optional<Icon> icon_;
    Caption caption_;
    Title title_;
    std::optional<Foundation::URL> url_;
    std::vector<Recipe> recipes_;
    std::optional<Foundation::URL> additionalIconUrl_;
};

} // namespace TesselWidgetCore

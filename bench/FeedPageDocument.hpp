/*
 * Builds the page by arithmetic on item and object numbers, with no random draws, so equal counts
 * give equal text. The feed items come first and hold only id and type references; the users,
 * recipes and tips they point to follow in the data list. Object ids run from 1 to their count,
 * and references are made as 1 plus a remainder by that count, so they always land on an object
 * that is written.
 */
#pragma once

// Makes a home-feed page as the API sends it: feed items whose activities refer to users, recipes
// and tips side-loaded once in the page's extra data. Deterministic; the counts set its size.

#include <algorithm>
#include <string>

namespace Bench {

class FeedPageDocument {
public:
    // The counts used as divisors must be at least 1 when items, recipes or tips are written,
    // since references take a remainder by them.
    struct Counts {
        int items = 50;
        int users = 60;
        int recipes = 100;
        int tips = 40;
    };

    // The side-loaded objects in the proportions of a real page: four for each item.
    static Counts forItems(int items) {
        // Multiplies before dividing to keep the integer ratios: 50 items give 60 users, 100
        // recipes and 40 tips. One item would give 4 / 5 = 0 tips, which the lower bound raises to
        // 1.
        return Counts{items, std::max(1, items * 6 / 5), std::max(1, items * 2), std::max(1, items * 4 / 5)};
    }

    static std::string make(const Counts& counts) {
        FeedPageDocument page(counts);
        std::string text = "{\"result\":[";
        for (int item = 0; item < counts.items; ++item) {
            if (item) text += ',';
            page.feedItem(text, item);
        }
        text += "],\"extra\":{\"after\":\"next\",\"links\":{\"next\":{\"href\":\"https://api.example/feed?after=next\"}},"
                "\"bookmarked_recipe_ids\":[1,2,3],\"current_user_reactions\":[],\"reaction_counts\":[],\"data\":[";
        bool first = true;
        // One flag serves all three loops, so the comma is right across their borders and also
        // when an earlier loop writes nothing.
        auto separate = [&] {
            if (!first) text += ',';
            first = false;
        };
        for (int id = 1; id <= counts.users; ++id) separate(), page.user(text, id);
        for (int id = 1; id <= counts.recipes; ++id) separate(), page.recipe(text, id);
        for (int id = 1; id <= counts.tips; ++id) separate(), page.tip(text, id);
        return text + "]}}";
    }

private:
    explicit FeedPageDocument(const Counts& counts) : counts_(counts) {}

    static std::string n(int value) { return std::to_string(value); }

    static std::string reference(int id, const char* type) {
        return "{\"id\":" + n(id) + ",\"type\":\"" + type + "\"}";
    }

    void user(std::string& text, int id) const {
        text += "{\"type\":\"user\",\"id\":" + n(id) + ",\"name\":\"Cook " + n(id) + "\",\"href\":\"https://c.example/u/" +
                n(id) + "\",\"kitova_id\":\"cook_" + n(id) + "\",\"image\":{\"id\":\"u" + n(id) +
                "\"},\"published_cooksnaps_count\":4,\"published_recipes_count\":9}";
    }

    void recipe(std::string& text, int id) const {
        text += "{\"type\":\"recipe\",\"id\":" + n(id) + ",\"url\":\"https://c.example/r/" + n(id) +
                "\",\"title\":\"Recipe " + n(id) +
                "\",\"story\":\"A family favourite for cold evenings.\","
                "\"image\":{\"id\":\"r" +
                n(id) + "\"},\"user\":" + reference(1 + id % counts_.users, "user") + "}";
    }

    void tip(std::string& text, int id) const {
        text += "{\"type\":\"tip\",\"id\":" + n(id) + ",\"title\":\"Tip " + n(id) + "\",\"user\":" +
                reference(1 + id % counts_.users, "user") + ",\"descriptions\":[],\"images\":[]}";
    }

    std::string activity(int item, int index) const {
        // Item 3, activity 0 is about a tip, 1 + 6 % 40 = 7; item 4, activity 1 is about a recipe,
        // 1 + 9 % 100 = 10. The two activities of an item have neighbouring sums, so at most one
        // is about a tip.
        const bool aboutTip = (item + index) % 3 == 0;
        const int subject =
            aboutTip ? 1 + (item * 2 + index) % counts_.tips : 1 + (item * 2 + index) % counts_.recipes;
        return "{\"id\":\"a" + n(item) + "-" + n(index) + "\",\"occurred_at\":" + n(1700000000 + item) +
               ",\"actor\":" + reference(1 + (item + index) % counts_.users, "user") +
               ",\"verb\":\"published\",\"subject\":" + reference(subject, aboutTip ? "tip" : "recipe") + "}";
    }

    void feedItem(std::string& text, int item) const {
        // The total of 2 is written as text and has to match the number of activities appended
        // below.
        text += "{\"id\":\"item-" + n(item) + "\",\"type\":\"recipe\",\"occurred_at\":" + n(1700000000 + item) +
                ",\"total_activity_count\":2,\"context\":{\"origin\":\"following\",\"score\":0.5,\"labels\":[]},"
                "\"activities\":[" +
                activity(item, 0) + "," + activity(item, 1) + "]}";
    }

    Counts counts_;
};

} // namespace Bench

/*
 * Writes JSON straight into one growing string, with the content chosen by a small pseudo-random
 * generator. The public call appends recipes until the size is reached, and each recipe appends
 * its texts, steps, user and images through the helpers. They share one state that each draw
 * advances, so the order of the draws is part of the output: adding, removing or moving one
 * changes what follows it. The helpers for objects write no comma before themselves; the caller
 * does that.
 */
#pragma once

// Makes the benchmark's feed document: deterministic JSON text of about the requested size, with
// escapes and non-ASCII text, optionals that are missing or null, nested lists, and keys the
// structs do not know (which every decoder skips).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Bench {

class FeedDocumentGenerator {
public:
    // The seed must not be zero: shifting and xoring 0 gives 0 again, so each later draw would be
    // 0 as well.
    explicit FeedDocumentGenerator(std::uint64_t seed = 0x9E3779B97F4A7C15ULL) : state_(seed) {}

    // A second call on the same generator goes on from the state the first one left, so equal text
    // needs a fresh generator with the same seed.
    std::string make(std::size_t targetBytes) {
        std::string json = "{\"result\":[";
        // The size is tested before each recipe, so the text ends past the target by part of the
        // last recipe and the closing keys. The opening is 11 bytes long, so a target of 11 or
        // less gives an empty list.
        for (int index = 0; json.size() < targetBytes; ++index) {
            if (index) json += ',';
            recipe(json, index);
        }
        json += "],\"next_cursor\":";
        text(json, "cursor-" + std::to_string(next() % 100000));
        json += ",\"total_count\":";
        json += std::to_string(next() % 100000);
        json += ",\"extra\":{\"server_time\":1715000000,\"flags\":[\"a\",\"b\"]}}";
        return json;
    }

private:
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // Takes one draw whatever the answer; 0 is never true and 100 is always true.
    bool chance(int percent) { return static_cast<int>(next() % 100) < percent; }

    static void text(std::string& json, std::string_view value) {
        json += '"';
        for (char c : value) {
            // A quote or backslash gets a backslash and is then appended below, while a newline is
            // replaced whole and skips that append. Other control characters are not escaped, so
            // callers must not pass them. Bytes of UTF-8 sequences go through unchanged.
            if (c == '"' || c == '\\') json += '\\';
            if (c == '\n') {
                json += "\\n";
                continue;
            }
            json += c;
        }
        json += '"';
    }

    std::string words(int count) {
        static constexpr std::string_view vocabulary[] = {
            "garlic", "onion",  "simmer",       "\"crispy\"", "tomato", "p\xC3\xA2te", "miso",  "butter",
            "roast",  "ginger", "caf\xC3\xA9",   "slowly",     "stir",   "lemon",       "fold",  "line\nbreak",
            "pepper", "salt",   "chili",        "basil",      "rice",
            "\xE3\x81\x8A\xE3\x81\x84\xE3\x81\x97\xE3\x81\x84"};
        std::string out;
        for (int i = 0; i < count; ++i) {
            if (i) out += ' ';
            out += vocabulary[next() % std::size(vocabulary)];
        }
        return out;
    }

    void image(std::string& json) {
        std::uint64_t id = next() % 1000000;
        json += "{\"id\":";
        text(json, "img-" + std::to_string(id));
        json += ",\"url\":";
        text(json, "https://img.example.com/r/" + std::to_string(id) + "/photo.jpg?w=640&fit=crop");
        if (chance(80)) json += ",\"width\":" + std::to_string(320 + next() % 1280);
        if (chance(80)) json += ",\"height\":" + std::to_string(240 + next() % 960);
        json += '}';
    }

    // Starts with a comma, so it must follow a member already written. The rest after percent is
    // split evenly between null and no key: at 60, about 60% text, 20% null and 20% missing.
    void optionalText(std::string& json, std::string_view key, int percent, int wordCount) {
        if (chance(percent)) {
            json += ",\"";
            json += key;
            json += "\":";
            text(json, words(wordCount));
        } else if (chance(50)) {
            json += ",\"";
            json += key;
            json += "\":null";
        }
    }

    void user(std::string& json) {
        json += "{\"id\":" + std::to_string(next() % 10000000) + ",\"name\":";
        text(json, words(2));
        optionalText(json, "profile_message", 50, 8);
        if (chance(70)) {
            json += ",\"image\":";
            image(json);
        }
        json += ",\"follower_count\":" + std::to_string(next() % 50000);
        json += std::string(",\"premium\":") + (chance(30) ? "true" : "false");
        if (chance(40)) json += ",\"href\":\"https://example.com/users\"";
        json += '}';
    }

    void recipe(std::string& json, int index) {
        json += "{\"id\":" + std::to_string(1000000 + index) + ",\"title\":";
        text(json, words(4));
        optionalText(json, "story", 60, 25);
        optionalText(json, "servings", 70, 1);
        optionalText(json, "cooking_time", 70, 1);
        json += ",\"ingredients\":[";
        // The count is drawn once, in the loop's initialiser, and gives 4 to 9 ingredients;
        // drawing it in the condition would change the limit on each pass.
        for (int i = 0, n = 4 + static_cast<int>(next() % 6); i < n; ++i) {
            if (i) json += ',';
            text(json, words(3));
        }
        json += "],\"steps\":[";
        for (int i = 0, n = 2 + static_cast<int>(next() % 3); i < n; ++i) {
            if (i) json += ',';
            json += "{\"description\":";
            text(json, words(10));
            json += ",\"images\":[";
            for (int j = 0, m = static_cast<int>(next() % 2); j < m; ++j) {
                if (j) json += ',';
                image(json);
            }
            json += "]}";
        }
        json += "],\"user\":";
        user(json);
        json += ",\"tags\":[";
        for (int i = 0, n = static_cast<int>(next() % 4); i < n; ++i) {
            if (i) json += ',';
            text(json, words(1));
        }
        json += "],\"bookmarks_count\":" + std::to_string(next() % 5000);
        // Gives 0.00 to 4.99, printed by to_string with six decimals: a draw of 437 becomes
        // 4.370000.
        json += ",\"rating\":" + std::to_string(static_cast<double>(next() % 500) / 100.0);
        if (chance(80)) json += ",\"published_at\":\"2024-05-01T12:30:00Z\"";
        json += std::string(",\"bookmarked\":") + (chance(20) ? "true" : "false");
        if (chance(30)) json += ",\"tracking\":{\"source\":\"feed\",\"position\":" + std::to_string(index) + "}";
        if (chance(85)) {
            json += ",\"image\":";
            image(json);
        }
        json += '}';
    }

    std::uint64_t state_;
};

} // namespace Bench

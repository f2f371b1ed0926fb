// Decoding and mapping one API page of 100 recipes (with their authors, images, ingredients and
// steps) from JSON to domain models, beside simdjson's raw parse of the same bytes.
#include "Outside/Endpointry/DTOs/RecipeDTO.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>
#include <vector>

namespace {

// Builds a page of recipe JSON by string concatenation and times two ways of reading it. The small
// builders nest: a recipe contains its image, ingredients, steps and author, and the author
// contains an image. pageJSON joins the recipes into one array and keeps the text, so both
// benchmarks work on identical bytes and their throughput figures can be compared. Text is wrapped
// in quotes without escaping, so values passed in must contain no quotes, backslashes or control
// characters.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string imageJSON(int id) {
    return "{\"id\":" + quoted("img-" + std::to_string(id)) + ",\"url\":" +
           quoted("https://img.example.test/images/" + std::to_string(id)) + "}";
}

std::string userJSON(int id) {
    const std::string n = std::to_string(id);
    return "{\"id\":" + n + ",\"href\":" + quoted("https://example.test/users/" + n) + ",\"name\":" +
           quoted("Cook number " + n) + ",\"kitova_id\":" + quoted("cook_" + n) + ",\"location\":" +
           quoted("Lisbon, Portugal") + ",\"profile_message\":" +
           quoted("I cook for my family every day and love sharing what works.") + ",\"image\":" +
           imageJSON(id * 7) + ",\"recipe_count\":" + std::to_string(id % 40) +
           ",\"draft_recipes_count\":2,\"published_cooksnaps_count\":5,\"published_tips_count\":1,"
           "\"follower_count\":120,\"followee_count\":80,\"staff\":false}";
}

// Child ids are derived from the recipe's: recipe 3 gets ingredients 300 to 307 and steps 300 to
// 304. They are unique within each kind, but an ingredient and a step can share a number.
std::string recipeJSON(int id) {
    const std::string n = std::to_string(id);
    std::string ingredients;
    for (int i = 0; i < 8; ++i) {
        if (i) ingredients += ",";
        ingredients += "{\"id\":" + std::to_string(id * 100 + i) + ",\"name\":\"flour\",\"quantity\":\"200 g\","
                       "\"quantity_and_name\":\"200 g flour\",\"is_headline\":false,\"recipe_links\":[]}";
    }
    std::string steps;
    for (int i = 0; i < 5; ++i) {
        if (i) steps += ",";
        steps += "{\"id\":" + std::to_string(id * 100 + i) +
                 ",\"description\":\"Mix everything slowly until it looks smooth, then rest for ten "
                 "minutes.\",\"recipe_links\":[],\"attachments\":[]}";
    }
    // The author is id % 30, so the 100 recipes share 30 authors, numbered 0 to 29; recipes 1, 31,
    // 61 and 91 all carry author 1, written out in full each time.
    return "{\"id\":" + n + ",\"title\":" + quoted("Grandmother's bread " + n) +
           ",\"story\":\"Baked every Sunday since I was a child.\",\"serving\":\"4 people\","
           "\"cooking_time\":\"1 hour\",\"created_at\":700000000,\"updated_at\":700000100,"
           "\"edited_at\":700000200,\"published_at\":700000300,\"href\":" +
           quoted("https://example.test/recipes/" + n) + ",\"image_vertical_offset\":0.5,\"image\":" +
           imageJSON(id) + ",\"ingredients\":[" + ingredients + "],\"steps\":[" + steps + "],\"user\":" +
           userJSON(id % 30) +
           ",\"mentions\":[],\"cooksnaps_count\":12,\"comments_count\":3,\"hall_of_fame\":false,"
           "\"search_category_keywords\":[],\"recipe_categories\":[]}";
}

// The text is built on the first call and kept for the life of the process, so the returned
// reference stays valid. Both benchmarks call this before their loops, which keeps the string
// building out of the timings.
const std::string& pageJSON() {
    static const std::string page = [] {
        std::string text = "[";
        for (int i = 0; i < 100; ++i) {
            if (i) text += ",";
            text += recipeJSON(i + 1);
        }
        return text + "]";
    }();
    return page;
}

void BM_SimdjsonParse(benchmark::State& state) {
    const std::string& json = pageJSON();
    // Kept outside the loop so its buffers are reused between iterations. The parsed document
    // lives in the parser, and each new parse invalidates the one before.
    simdjson::dom::parser parser;
    // simdjson may read past the end of its input, so the text is copied once into a buffer with
    // the extra room it needs.
    simdjson::padded_string padded(json);
    for (auto _ : state) {
        auto document = parser.parse(padded);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_SimdjsonParse);

void BM_DecodeAndMapRecipePage(benchmark::State& state) {
    const Foundation::Data data = Foundation::Data::fromString(pageJSON());
    const Foundation::JSONDecoder decoder;
    for (auto _ : state) {
        // Decoding, mapping and the release of both vectors are all inside the timed loop; only
        // the conversion of the text to Data is not.
        auto dtos = decoder.decode<std::vector<Endpointry::RecipeDTO>>(data);
        std::vector<Entityset::Recipe> recipes;
        recipes.reserve(dtos.size());
        for (const auto& dto : dtos) recipes.push_back(TesselAppBase::RecipeMapper::toEntity(dto));
        // Reports an error if the count is off, so a figure for a partly decoded page is not
        // mistaken for a result.
        if (recipes.size() != 100) state.SkipWithError("page did not decode to 100 recipes");
        benchmark::DoNotOptimize(recipes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.count()));
}
BENCHMARK(BM_DecodeAndMapRecipePage);

} // namespace

BENCHMARK_MAIN();

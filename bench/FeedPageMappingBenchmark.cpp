// One home-feed page of 50 items over 200 side-loaded objects: decoding the JSON, mapping the
// decoded page (where every reference is resolved against the side-loaded objects), and both.
#include "Outside/Endpointry/DTOs/FeedItemsResultDTO.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedFeedItemsMapper.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int itemCount = 50;
constexpr int userCount = 60;
constexpr int recipeCount = 100;
constexpr int tipCount = 40;
constexpr int sideLoadedCount = userCount + recipeCount + tipCount;
static_assert(sideLoadedCount == 200);

std::string n(int value) { return std::to_string(value); }

std::string reference(int id, const char* type) { return "{\"id\":" + n(id) + ",\"type\":\"" + type + "\"}"; }

std::string user(int id) {
    return "{\"type\":\"user\",\"id\":" + n(id) + ",\"name\":\"Cook " + n(id) + "\",\"href\":\"https://c.example/u/" +
           n(id) + "\",\"kitova_id\":\"cook_" + n(id) +
           "\",\"image\":{\"id\":\"u" + n(id) + "\"},\"published_cooksnaps_count\":4,\"published_recipes_count\":9}";
}

std::string recipe(int id) {
    return "{\"type\":\"recipe\",\"id\":" + n(id) + ",\"url\":\"https://c.example/r/" + n(id) +
           "\",\"title\":\"Recipe " + n(id) + "\",\"story\":\"A family favourite for cold evenings.\","
           "\"image\":{\"id\":\"r" + n(id) + "\"},\"user\":" + reference(1 + id % userCount, "user") + "}";
}

std::string tip(int id) {
    return "{\"type\":\"tip\",\"id\":" + n(id) + ",\"title\":\"Tip " + n(id) + "\",\"user\":" +
           reference(1 + id % userCount, "user") + ",\"descriptions\":[],\"images\":[]}";
}

std::string activity(int item, int index) {
    const bool aboutTip = (item + index) % 3 == 0;
    const int subject = aboutTip ? 1 + (item * 2 + index) % tipCount : 1 + (item * 2 + index) % recipeCount;
    return "{\"id\":\"a" + n(item) + "-" + n(index) + "\",\"occurred_at\":" + n(1700000000 + item) +
           ",\"actor\":" + reference(1 + (item + index) % userCount, "user") + ",\"verb\":\"published\",\"subject\":" +
           reference(subject, aboutTip ? "tip" : "recipe") + "}";
}

std::string feedItem(int item) {
    return "{\"id\":\"item-" + n(item) + "\",\"type\":\"recipe\",\"occurred_at\":" + n(1700000000 + item) +
           ",\"total_activity_count\":2,\"context\":{\"origin\":\"following\",\"score\":0.5,\"labels\":[]},"
           "\"activities\":[" + activity(item, 0) + "," + activity(item, 1) + "]}";
}

const std::string& pageJSON() {
    static const std::string json = [] {
        std::string text = "{\"result\":[";
        for (int item = 0; item < itemCount; ++item) text += (item ? "," : "") + feedItem(item);
        text += "],\"extra\":{\"after\":\"next\",\"links\":{\"next\":{\"href\":\"https://api.example/feed?after=next\"}},"
                "\"bookmarked_recipe_ids\":[1,2,3],\"current_user_reactions\":[],\"reaction_counts\":[],\"data\":[";
        bool first = true;
        auto append = [&](const std::string& object) {
            text += (first ? "" : ",") + object;
            first = false;
        };
        for (int id = 1; id <= userCount; ++id) append(user(id));
        for (int id = 1; id <= recipeCount; ++id) append(recipe(id));
        for (int id = 1; id <= tipCount; ++id) append(tip(id));
        return text + "]}}";
    }();
    return json;
}

Endpointry::FeedItemsResultDTO decodePage() {
    return Foundation::JSONDecoder().decode<Endpointry::FeedItemsResultDTO>(Foundation::Data::fromString(pageJSON()));
}

void decodeFeedPage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(decodePage());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pageJSON().size()));
}
BENCHMARK(decodeFeedPage);

// Mapping alone: indexing the side-loaded objects and resolving every reference.
void mapDecodedFeedPage(benchmark::State& state) {
    const auto page = decodePage();
    for (auto _ : state) benchmark::DoNotOptimize(TesselAppBase::PagedFeedItemsMapper::toEntity(page));
    state.SetItemsProcessed(state.iterations() * itemCount);
}
BENCHMARK(mapDecodedFeedPage);

void decodeAndMapFeedPage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TesselAppBase::PagedFeedItemsMapper::toEntity(decodePage()));
    state.SetItemsProcessed(state.iterations() * itemCount);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pageJSON().size()));
}
BENCHMARK(decodeAndMapFeedPage);

} // namespace

BENCHMARK_MAIN();

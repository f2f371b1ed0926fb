// One home-feed page of 50 items over 200 side-loaded objects: decoding the JSON, mapping the
// decoded page (where every reference is resolved against the side-loaded objects), and both.
#include "Outside/Endpointry/DTOs/FeedItemsResultDTO.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedFeedItemsMapper.hpp"
#include "bench/FeedPageDocument.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int itemCount = 50;

const std::string& pageJSON() {
    static const std::string json = Bench::FeedPageDocument::make({itemCount, 60, 100, 40});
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

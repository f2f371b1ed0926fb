// Home-feed pages of 10, 100, 1 000 and 10 000 items (with four side-loaded objects an item):
// decoding and mapping time per item, and the memory a decode takes, so that a cost which bends
// as pages grow shows. Counters:
//   decode_ns_per_item, map_ns_per_item  CPU time of each step (page faults included), per item
//   faults_per_item                      minor page faults while decoding, per feed item
//   peak_heap_x      the most heap in use during one decode, above what was in use before it, over
//                    the document's size (this process counts every allocation)
//   result_x         the heap the decoded page itself holds, over the document's size
//   peak_rss_x       the growth of resident memory during one decode over the document's size
#include "Outside/Endpointry/DTOs/FeedItemsResultDTO.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedFeedItemsMapper.hpp"
#include "bench/FeedPageDocument.hpp"
#include "bench/SideBySide.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

// ---- counting allocator: the heap in use, and its peak since the last reset.

namespace {
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void* counted(void* pointer) {
    if (!pointer) throw std::bad_alloc();
    std::size_t now = heapInUse.fetch_add(malloc_usable_size(pointer), std::memory_order_relaxed) +
                      malloc_usable_size(pointer);
    std::size_t peak = heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return pointer;
}

void uncounted(void* pointer) {
    if (!pointer) return;
    heapInUse.fetch_sub(malloc_usable_size(pointer), std::memory_order_relaxed);
    std::free(pointer);
}

void* alignedAllocation(std::size_t size, std::align_val_t alignment) {
    void* pointer = nullptr;
    if (posix_memalign(&pointer, std::max(sizeof(void*), static_cast<std::size_t>(alignment)), size ? size : 1))
        pointer = nullptr;
    return counted(pointer);
}
} // namespace

void* operator new(std::size_t size) { return counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size) { return counted(std::malloc(size ? size : 1)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* pointer = std::malloc(size ? size : 1);
    return pointer ? counted(pointer) : nullptr;
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    void* pointer = std::malloc(size ? size : 1);
    return pointer ? counted(pointer) : nullptr;
}
void* operator new(std::size_t size, std::align_val_t alignment) { return alignedAllocation(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return alignedAllocation(size, alignment); }
void operator delete(void* pointer) noexcept { uncounted(pointer); }
void operator delete[](void* pointer) noexcept { uncounted(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { uncounted(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { uncounted(pointer); }
void operator delete(void* pointer, std::align_val_t) noexcept { uncounted(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { uncounted(pointer); }
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept { uncounted(pointer); }
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept { uncounted(pointer); }

namespace {

// ---- resident memory, from the kernel's status of this process.

long statusKilobytes(const char* field) {
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return 0;
    char line[256];
    long value = 0;
    std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, field, length) == 0) value = std::atol(line + length);
    std::fclose(file);
    return value;
}

// Sets the peak resident size back to the current one.
void resetResidentPeak() {
    if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

struct Memory {
    double peakHeap = 0;
    double result = 0;
    double peakResident = 0;
};

// One decode, with the heap and resident memory it took.
Memory measureDecode(const Foundation::Data& data) {
    resetResidentPeak();
    long residentBefore = statusKilobytes("VmRSS:");
    std::size_t heapBefore = heapInUse.load();
    heapPeak.store(heapBefore);
    Memory memory;
    {
        auto page = Foundation::JSONDecoder().decode<Endpointry::FeedItemsResultDTO>(data);
        benchmark::DoNotOptimize(page);
        memory.result = static_cast<double>(heapInUse.load() - heapBefore) / static_cast<double>(data.count());
    }
    long residentPeak = statusKilobytes("VmHWM:");
    memory.peakHeap = static_cast<double>(heapPeak.load() - heapBefore) / static_cast<double>(data.count());
    memory.peakResident =
        static_cast<double>(residentPeak - residentBefore) * 1024.0 / static_cast<double>(data.count());
    return memory;
}

void FeedPageScaling(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const Foundation::Data data = Foundation::Data::fromString(Bench::FeedPageDocument::make(Bench::FeedPageDocument::forItems(items)));
    (void)measureDecode(data);  // the thread's buffers grow to this page's size first

    const auto now = Bench::ThreadCPUClock::now;
    std::chrono::nanoseconds decodeTime{}, mapTime{};
    long faults = 0;
    for (auto _ : state) {
        long faultsBefore = minorFaults();
        auto start = now();
        auto page = Foundation::JSONDecoder().decode<Endpointry::FeedItemsResultDTO>(data);
        auto decoded = now();
        faults += minorFaults() - faultsBefore;
        auto entity = TesselAppBase::PagedFeedItemsMapper::toEntity(page);
        mapTime += now() - decoded;
        decodeTime += decoded - start;
        benchmark::DoNotOptimize(entity);
    }
    const Memory steady = measureDecode(data);

    const double perItem = static_cast<double>(state.iterations()) * items;
    state.counters["decode_ns_per_item"] = std::chrono::duration<double, std::nano>(decodeTime).count() / perItem;
    state.counters["map_ns_per_item"] = std::chrono::duration<double, std::nano>(mapTime).count() / perItem;
    state.counters["faults_per_item"] = static_cast<double>(faults) / perItem;
    state.counters["peak_heap_x"] = steady.peakHeap;
    state.counters["peak_rss_x"] = steady.peakResident;
    state.counters["result_x"] = steady.result;
    state.counters["document_bytes"] = static_cast<double>(data.count());
}
BENCHMARK(FeedPageScaling)
    ->ArgName("items")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();

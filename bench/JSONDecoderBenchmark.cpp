// Decoding feed documents (about 150 KB, and a large page of about 2 MB) into coded structs: our
// generic decoder beside simdjson's raw parse of the same bytes, a hand-written simdjson decode
// into the same structs, and nlohmann-json decoding into them. The comparison runs the
// hand-written decode and ours interleaved in one loop, so that both see the same machine, and
// reports their ratio (above 1: ours is faster).
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "bench/FeedDocument.hpp"
#include "bench/FeedDocumentGenerator.hpp"
#include "bench/SideBySide.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The enumerators also serve as benchmark arguments: feed is passed as 0 and largePage as 1, and
// the benchmarks cast the number back.
enum Document { feed, largePage };

// The first call builds both documents, whichever is asked for, and later calls return references
// that stay valid until the program ends. Both generators start from the same default seed, so the
// large page begins with the same recipes as the small one.
const Foundation::Data& document(Document which = feed) {
    static const Foundation::Data small = Foundation::Data::fromString(Bench::FeedDocumentGenerator().make(150 * 1024));
    static const Foundation::Data large =
        Foundation::Data::fromString(Bench::FeedDocumentGenerator().make(2 * 1024 * 1024));
    return which == feed ? small : large;
}

// ---- hand-written simdjson (DOM), with the same strictness: required keys must be there and of
// the right kind, optionals may be missing or null.

namespace handWritten {

using simdjson::error_code;
using simdjson::dom::element;
using simdjson::dom::object;

// SIMDJSON_TRY returns from this function on an error, so a missing key or a value that is no
// string reaches the caller as an error code. The view points into the parser's memory, which the
// next parse reuses, hence the copy into out.
error_code text(const object& o, std::string_view key, std::string& out) {
    std::string_view value;
    SIMDJSON_TRY(o[key].get_string().get(value));
    out.assign(value);
    return simdjson::SUCCESS;
}

// A failed lookup counts as a missing key and leaves out untouched, so out has to be empty on
// entry. A value that is present but neither null nor a string is still an error.
error_code optionalText(const object& o, std::string_view key, std::optional<std::string>& out) {
    element value;
    // The lookup has to come first: value refers to nothing until it succeeds, and the short
    // circuit keeps is_null from being asked then.
    if (o[key].get(value) || value.is_null()) return simdjson::SUCCESS;
    std::string_view view;
    SIMDJSON_TRY(value.get_string().get(view));
    out.emplace(view);
    return simdjson::SUCCESS;
}

error_code optionalInteger(const object& o, std::string_view key, std::optional<std::int64_t>& out) {
    element value;
    if (o[key].get(value) || value.is_null()) return simdjson::SUCCESS;
    // Read into a local first, so out gets a value only once the conversion has succeeded.
    std::int64_t number;
    SIMDJSON_TRY(value.get_int64().get(number));
    out = number;
    return simdjson::SUCCESS;
}

// The key is required, but an empty array is fine and gives an empty vector. Reserving first
// spares the vector from moving its strings as it grows.
error_code texts(const object& o, std::string_view key, std::vector<std::string>& out) {
    simdjson::dom::array array;
    SIMDJSON_TRY(o[key].get_array().get(array));
    out.reserve(array.size());
    for (element item : array) {
        std::string_view view;
        SIMDJSON_TRY(item.get_string().get(view));
        out.emplace_back(view);
    }
    return simdjson::SUCCESS;
}

// Members are looked up by key, so their order in the document does not matter and unknown keys
// are passed over. The first error ends the decode and leaves out partly filled; the top-level
// caller aborts in that case, so no such value is used.
error_code decode(element e, Bench::Image& out) {
    object o;
    SIMDJSON_TRY(e.get_object().get(o));
    SIMDJSON_TRY(text(o, "id", out.id));
    SIMDJSON_TRY(text(o, "url", out.url));
    SIMDJSON_TRY(optionalInteger(o, "width", out.width));
    return optionalInteger(o, "height", out.height);
}

error_code optionalImage(const object& o, std::string_view key, std::optional<Bench::Image>& out) {
    element value;
    if (o[key].get(value) || value.is_null()) return simdjson::SUCCESS;
    // emplace makes the image in place and hands decode a reference to it, which avoids building
    // one and moving it in.
    return decode(value, out.emplace());
}

error_code decode(element e, Bench::User& out) {
    object o;
    SIMDJSON_TRY(e.get_object().get(o));
    // Required numbers are written straight into the member, with the same early return on a
    // missing key or wrong kind.
    SIMDJSON_TRY(o["id"].get_int64().get(out.id));
    SIMDJSON_TRY(text(o, "name", out.name));
    SIMDJSON_TRY(optionalText(o, "profile_message", out.profileMessage));
    SIMDJSON_TRY(optionalImage(o, "image", out.image));
    SIMDJSON_TRY(o["follower_count"].get_int64().get(out.followerCount));
    return o["premium"].get_bool().get(out.premium);
}

error_code decode(element e, Bench::Step& out) {
    object o;
    SIMDJSON_TRY(e.get_object().get(o));
    SIMDJSON_TRY(text(o, "description", out.description));
    simdjson::dom::array images;
    SIMDJSON_TRY(o["images"].get_array().get(images));
    out.images.reserve(images.size());
    // Each image is added empty and then filled through the returned reference, which stays valid
    // because nothing else is added to the vector meanwhile.
    for (element image : images) SIMDJSON_TRY(decode(image, out.images.emplace_back()));
    return simdjson::SUCCESS;
}

error_code decode(element e, Bench::Recipe& out) {
    object o;
    SIMDJSON_TRY(e.get_object().get(o));
    SIMDJSON_TRY(o["id"].get_int64().get(out.id));
    SIMDJSON_TRY(text(o, "title", out.title));
    SIMDJSON_TRY(optionalText(o, "story", out.story));
    SIMDJSON_TRY(optionalText(o, "servings", out.servings));
    SIMDJSON_TRY(optionalText(o, "cooking_time", out.cookingTime));
    SIMDJSON_TRY(texts(o, "ingredients", out.ingredients));
    simdjson::dom::array steps;
    SIMDJSON_TRY(o["steps"].get_array().get(steps));
    out.steps.reserve(steps.size());
    for (element step : steps) SIMDJSON_TRY(decode(step, out.steps.emplace_back()));
    // The user is fetched as an element because decode takes one and checks itself that it is an
    // object; a missing user fails here already.
    element user;
    SIMDJSON_TRY(o["user"].get(user));
    SIMDJSON_TRY(decode(user, out.user));
    SIMDJSON_TRY(texts(o, "tags", out.tags));
    SIMDJSON_TRY(o["bookmarks_count"].get_int64().get(out.bookmarksCount));
    // get_double also accepts a number written as an integer, so a rating of 4 would decode to
    // 4.0.
    SIMDJSON_TRY(o["rating"].get_double().get(out.rating));
    SIMDJSON_TRY(optionalText(o, "published_at", out.publishedAt));
    SIMDJSON_TRY(o["bookmarked"].get_bool().get(out.bookmarked));
    return optionalImage(o, "image", out.image);
}

error_code decode(element e, Bench::Feed& out) {
    object o;
    SIMDJSON_TRY(e.get_object().get(o));
    simdjson::dom::array result;
    SIMDJSON_TRY(o["result"].get_array().get(result));
    out.result.reserve(result.size());
    for (element recipe : result) SIMDJSON_TRY(decode(recipe, out.result.emplace_back()));
    SIMDJSON_TRY(optionalText(o, "next_cursor", out.nextCursor));
    return o["total_count"].get_int64().get(out.totalCount);
}

// The caller owns the parser so that its buffers are kept from one call to the next. The element
// tree lives in that parser and is valid only until its next parse, but the returned feed holds
// copies and does not depend on it.
Bench::Feed decodeFeed(simdjson::dom::parser& parser, const Foundation::Data& data) {
    element root;
    Bench::Feed feed;
    // The short circuit matters: decode must not touch root unless the parse succeeded.
    if (parser.parse(data.data(), data.count()).get(root) || decode(root, feed)) std::abort();
    return feed;
}

} // namespace handWritten

// ---- nlohmann-json, same rules.

namespace withNlohmann {

using nlohmann::json;

// Uses find, not at, because at throws on a missing key. T has to be a type the library converts
// by itself, such as a string or an integer.
template <class T>
void optional(const json& j, const char* key, std::optional<T>& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) out = it->get<T>();
}

void decode(const json& j, Bench::Image& out) {
    out.id = j.at("id").get<std::string>();
    out.url = j.at("url").get<std::string>();
    optional(j, "width", out.width);
    optional(j, "height", out.height);
}

// Images need their own helper because the library has no conversion to Bench::Image; the decode
// overload above fills it instead.
void optionalImage(const json& j, const char* key, std::optional<Bench::Image>& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) decode(*it, out.emplace());
}

void decode(const json& j, Bench::User& out) {
    out.id = j.at("id").get<std::int64_t>();
    out.name = j.at("name").get<std::string>();
    optional(j, "profile_message", out.profileMessage);
    optionalImage(j, "image", out.image);
    out.followerCount = j.at("follower_count").get<std::int64_t>();
    out.premium = j.at("premium").get<bool>();
}

void decode(const json& j, Bench::Recipe& out) {
    out.id = j.at("id").get<std::int64_t>();
    out.title = j.at("title").get<std::string>();
    optional(j, "story", out.story);
    optional(j, "servings", out.servings);
    optional(j, "cooking_time", out.cookingTime);
    out.ingredients = j.at("ingredients").get<std::vector<std::string>>();
    const json& steps = j.at("steps");
    out.steps.reserve(steps.size());
    for (const json& step : steps) {
        // The reference stays valid while the step is filled, since the images go into the step's
        // own vector and out.steps does not grow until the next pass.
        Bench::Step& decoded = out.steps.emplace_back();
        decoded.description = step.at("description").get<std::string>();
        const json& images = step.at("images");
        decoded.images.reserve(images.size());
        for (const json& image : images) decode(image, decoded.images.emplace_back());
    }
    decode(j.at("user"), out.user);
    out.tags = j.at("tags").get<std::vector<std::string>>();
    out.bookmarksCount = j.at("bookmarks_count").get<std::int64_t>();
    out.rating = j.at("rating").get<double>();
    optional(j, "published_at", out.publishedAt);
    out.bookmarked = j.at("bookmarked").get<bool>();
    optionalImage(j, "image", out.image);
}

// Builds the whole json tree first and then copies the values out of it, so a caller's timing
// includes making and freeing that tree. Malformed text, a missing required key or an
// unconvertible value ends in an exception that is not caught here.
Bench::Feed decodeFeed(const Foundation::Data& data) {
    json j = json::parse(data.data(), data.data() + data.count());
    Bench::Feed feed;
    const json& result = j.at("result");
    feed.result.reserve(result.size());
    for (const json& recipe : result) decode(recipe, feed.result.emplace_back());
    optional(j, "next_cursor", feed.nextCursor);
    feed.totalCount = j.at("total_count").get<std::int64_t>();
    return feed;
}

} // namespace withNlohmann

// Every contender must produce the same values, or the comparison means nothing.
void checkContendersAgree() {
    simdjson::dom::parser parser;
    for (Document which : {feed, largePage}) {
        Bench::Feed ours = Foundation::JSONDecoder().decode<Bench::Feed>(document(which));
        // The lower bound on the size comes first, so that three decoders agreeing on an empty or
        // tiny feed do not pass as agreement. Both other results are compared with ours, which
        // also settles that they equal each other.
        if (ours.result.size() < 100 || !(ours == handWritten::decodeFeed(parser, document(which))) ||
            !(ours == withNlohmann::decodeFeed(document(which)))) {
            std::fputs("the decoders disagree on a feed document\n", stderr);
            std::abort();
        }
    }
}

// Meant for after the timing loop, when the iteration count is final. It takes the size of the
// small document, so it suits only benchmarks that decode that one.
void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().count()));
    state.counters["document_bytes"] = static_cast<double>(document().count());
}

void SimdjsonRawParse(benchmark::State& state) {
    // Made outside the loop, so its buffers are allocated while the first pass runs and reused
    // afterwards; a parser per pass would add that allocation to each.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(document().data(), document().count()).get(root)) std::abort();
        benchmark::DoNotOptimize(root);
    }
    setBytes(state);
}

void HandWrittenSimdjsonDecode(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        // The feed is destroyed at the end of each pass, so the time covers freeing the result as
        // well as building it.
        Bench::Feed feed = handWritten::decodeFeed(parser, document());
        benchmark::DoNotOptimize(feed);
    }
    setBytes(state);
}

// Makes a new decoder on each pass, so its construction is part of the measured time, whereas the
// simdjson benchmarks keep one parser.
void FoundationJSONDecoder(benchmark::State& state) {
    for (auto _ : state) {
        Bench::Feed feed = Foundation::JSONDecoder().decode<Bench::Feed>(document());
        benchmark::DoNotOptimize(feed);
    }
    setBytes(state);
}

void NlohmannDecode(benchmark::State& state) {
    for (auto _ : state) {
        Bench::Feed feed = withNlohmann::decodeFeed(document());
        benchmark::DoNotOptimize(feed);
    }
    setBytes(state);
}

// Each round decodes the document with both, in alternating order; the ratio is of the sums.
void DecoderComparison(benchmark::State& state) {
    const Foundation::Data& data = document(static_cast<Document>(state.range(0)));
    simdjson::dom::parser parser;
    using Clock = Bench::ThreadCPUClock;
    // Sums over all rounds, kept apart because one benchmark loop times both decoders and the
    // library's own time would mix them.
    Clock::duration handWrittenTime{}, oursTime{};
    std::int64_t rounds = 0;
    auto timeHandWritten = [&] {
        auto start = Clock::now();
        Bench::Feed feed = handWritten::decodeFeed(parser, data);
        benchmark::DoNotOptimize(feed);
        // Frees the decoded contents before the clock is read again; left to the end of the
        // lambda, the destruction would fall outside the measured span. The other lambda does the
        // same, so both pay for it.
        feed = {};
        handWrittenTime += Clock::now() - start;
    };
    auto timeOurs = [&] {
        auto start = Clock::now();
        Bench::Feed feed = Foundation::JSONDecoder().decode<Bench::Feed>(data);
        benchmark::DoNotOptimize(feed);
        feed = {};
        oursTime += Clock::now() - start;
    };
    for (auto _ : state) Bench::inAlternatingOrder(rounds++, timeOurs, timeHandWritten);
    auto micros = [&](Clock::duration total) {
        // The lower bound of 1 avoids dividing by zero when no round has run.
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(std::max<std::int64_t>(rounds, 1));
    };
    state.counters["handwritten_us"] = micros(handWrittenTime);
    state.counters["ours_us"] = micros(oursTime);
    // The number of rounds cancels out, leaving the ratio of the sums: 1200 us by hand against 800
    // us for ours gives 1.5.
    state.counters["speed_ratio"] = micros(handWrittenTime) / micros(oursTime);
    state.counters["document_bytes"] = static_cast<double>(data.count());
}
BENCHMARK(DecoderComparison)->ArgName("large")->Arg(feed)->Arg(largePage);

// What any decoder of these structs pays whatever its walk: building the result (a copy of a
// decoded feed and its destruction: the same allocations, bytes and frees) and simdjson's first
// stage (an on-demand iterate, which finds the structure and walks nothing). Interleaved with the
// hand-written decode, as shares of its time, beside the whole DOM parse; ceiling_ratio is the
// speed ratio of a decoder whose walk cost nothing.
void ReferenceBreakdown(benchmark::State& state) {
    const Foundation::Data& data = document(static_cast<Document>(state.range(0)));
    simdjson::dom::parser parser;
    simdjson::ondemand::parser onDemand;
    // On-demand parsing needs readable padding after the last byte, which padded_string provides;
    // the copy is made here, outside the timed loop.
    simdjson::padded_string padded(reinterpret_cast<const char*>(data.data()), data.count());
    // Decoded once as the source for the copies below. It owns its strings, so reusing the parser
    // in the loop does not disturb it.
    const Bench::Feed decoded = handWritten::decodeFeed(parser, data);
    const auto now = Bench::ThreadCPUClock::now;
    Bench::ThreadCPUClock::duration handWrittenTime{}, buildTime{}, stageOneTime{}, parseTime{};
    for (auto _ : state) {
        const auto start = now();
        {
            // The inner blocks end the life of each result before the next clock reading, so its
            // destruction counts towards the step that made it.
            Bench::Feed feed = handWritten::decodeFeed(parser, data);
            benchmark::DoNotOptimize(feed);
        }
        const auto decodedAt = now();
        {
            Bench::Feed feed = decoded;
            benchmark::DoNotOptimize(feed);
        }
        const auto builtAt = now();
        {
            simdjson::ondemand::document scan;
            if (onDemand.iterate(padded).get(scan)) std::abort();
            benchmark::DoNotOptimize(scan);
        }
        const auto iteratedAt = now();
        {
            simdjson::dom::element root;
            if (parser.parse(data.data(), data.count()).get(root)) std::abort();
            benchmark::DoNotOptimize(root);
        }
        const auto parsedAt = now();
        // Each reading ends one step and starts the next, so the four spans join without gaps and
        // a pass needs five readings instead of eight.
        handWrittenTime += decodedAt - start;
        buildTime += builtAt - decodedAt;
        stageOneTime += iteratedAt - builtAt;
        parseTime += parsedAt - iteratedAt;
    }
    const auto share = [&](Bench::ThreadCPUClock::duration part) {
        // A share of the hand-written time, so 0.25 means a quarter of it; that sum must not be
        // zero, which takes at least one timed pass.
        return static_cast<double>(part.count()) / static_cast<double>(handWrittenTime.count());
    };
    state.counters["build_share"] = share(buildTime);
    state.counters["stage1_share"] = share(stageOneTime);
    state.counters["dom_parse_share"] = share(parseTime);
    // The two durations are added before taking the share: 0.3 for building and 0.1 for the first
    // stage give 1 / 0.4 = 2.5.
    state.counters["ceiling_ratio"] = 1 / share(buildTime + stageOneTime);
}
BENCHMARK(ReferenceBreakdown)->ArgName("large")->Arg(feed)->Arg(largePage);

BENCHMARK(SimdjsonRawParse);
BENCHMARK(HandWrittenSimdjsonDecode);
BENCHMARK(FoundationJSONDecoder);
BENCHMARK(NlohmannDecode);

} // namespace

int main(int argc, char** argv) {
    // Runs before the benchmarks and aborts on a mismatch, so no figures are printed for decoders
    // that differ. It also builds both documents, which keeps their generation out of the timed
    // loops.
    checkContendersAgree();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so what is left is unknown and ends the
    // run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// tessel-widget-timeline --api-host HOST [--store DIR | --sample] [--region ID]
//                        [--family small|medium|large|extra-large] [--timeout SECONDS]
//
// Plays the widget system: builds the saved-recipes timeline provider over a store folder (or the
// built-in sample, or no store at all) and the API host, asks it for a timeline and prints the
// timeline as JSON on standard output. Exits 0 with a timeline, 1 when none came in time or the
// store could not be prepared, 2 for a usage error.

#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "Frameworks/Core/TestingSupport/MockSessionDataStore.hpp"
#include "Outside/Endpointry/TesselAPI.hpp"
#include "Outside/Picturebox/ImageController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "TesselWidgetCore/Runner/FolderWidgetStore.hpp"
#include "TesselWidgetCore/Runner/RunnerContext.hpp"
#include "TesselWidgetCore/Runner/SampleStore.hpp"
#include "TesselWidgetCore/Runner/TimelineJSON.hpp"
#include "TesselWidgetCore/SavedRecipes/SavedRecipesTimelineProvider.hpp"
#include "TesselWidgetCore/SavedRecipes/TesselAPIBuilder.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

// An empty apiHost means the option was not given, which parse() refuses. With no store and sample
// false, the widget runs without a store.
struct Options {
    std::string apiHost;
    std::optional<std::filesystem::path> store;
    bool sample = false;
    std::string regionId = "us";
    WidgetKit::WidgetFamily family = WidgetKit::WidgetFamily::systemSmall;
    double timeoutSeconds = 30;
};

int usage() {
    std::fputs("usage: tessel-widget-timeline --api-host HOST [--store DIR | --sample] [--region ID]\n"
               "                              [--family small|medium|large|extra-large] [--timeout SECONDS]\n",
               stderr);
    return 2;
}

std::optional<WidgetKit::WidgetFamily> family(std::string_view name) {
    if (name == "small") return WidgetKit::WidgetFamily::systemSmall;
    if (name == "medium") return WidgetKit::WidgetFamily::systemMedium;
    if (name == "large") return WidgetKit::WidgetFamily::systemLarge;
    if (name == "extra-large") return WidgetKit::WidgetFamily::systemExtraLarge;
    return std::nullopt;
}

// Reads the arguments from left to right; a repeated option overwrites its earlier value. An empty
// result stands for every kind of usage error, and main() answers it with the usage text and exit
// code 2.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    int index = 1;
    while (index < argc) {
        const std::string_view argument = argv[index++];
        // The one option without a value, so it is handled before the next argument is consumed.
        if (argument == "--sample") {
            options.sample = true;
            continue;
        }
        // Every other argument needs a value, so a trailing "--store" or an unknown last word ends
        // here.
        if (index >= argc) return std::nullopt;
        const char* valueText = argv[index++];
        const std::string_view value = valueText;
        if (argument == "--api-host") {
            options.apiHost = value;
        } else if (argument == "--store") {
            options.store = std::filesystem::path(value);
        } else if (argument == "--region") {
            options.regionId = value;
        } else if (argument == "--family") {
            const auto chosen = family(value);
            if (!chosen) return std::nullopt;
            options.family = *chosen;
        } else if (argument == "--timeout") {
            char* end = nullptr;
            options.timeoutSeconds = std::strtod(valueText, &end);
            // The whole text must be a number: "5s" stops at the "s" and is refused. Writing the
            // test as !(x > 0) also refuses NaN, which x <= 0 would let through.
            if (end == valueText || *end != '\0' || !(options.timeoutSeconds > 0)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // The host is required, and --sample and --store exclude each other because run() can open
    // only one folder. This waits until the loop ends, so the order of the options does not
    // matter.
    if (options.apiHost.empty() || (options.sample && options.store)) return std::nullopt;
    return options;
}

// Where links relative to the API host point: the host as the client reads it (HTTPS unless a
// scheme is given).
std::string baseURL(const std::string& apiHost) {
    // A bare "localhost:8080" gets the HTTPS scheme in front, while a host that already contains
    // "://" is returned unchanged.
    return apiHost.find("://") == std::string::npos ? "https://" + apiHost : apiHost;
}

// The widget's own client, as the widget extension would build it, but sent to the given host.
std::shared_ptr<Endpointry::TesselAPI> client(const Options& options) {
    Core::MockSessionDataStore settings;
    // An unknown region ID falls back to the default region instead of failing.
    settings.setRegion(Core::Region::fromRegionID(options.regionId).value_or(Core::Region::default_()));
    // The builder's client serves only as a source of configuration. Its settings are kept except
    // for the host name, which must be replaced before the configuration moves into the new
    // client.
    auto configuration = TesselWidgetCore::TesselAPIBuilder::build(settings)->configuration();
    configuration.apiHostname = options.apiHost;
    auto api = std::make_shared<Endpointry::TesselAPI>(Foundation::NotificationCenter::default_(), nullptr,
                                                       std::vector<std::shared_ptr<Endpointry::HttpClientProxyDelegate>>{},
                                                       std::move(configuration));
    // Provider and region both come from the resolved region, so they match each other even after
    // the fallback.
    api->setProviderId(settings.region().provider().id());
    api->setRegionId(std::string(settings.region().regionID()));
    return api;
}

// A scratch folder for the picture cache (and the sample), removed on every way out.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a mutable
        // string. On failure path_ stays empty, which main() checks.
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-widget-timeline.XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Prepares the store, wires up the provider and then runs the main queue until a timeline or the
// timeout stops it. The scratch folder belongs to the caller and outlives everything made here.
int run(const Options& options, const ScratchFolder& scratch) {
    std::shared_ptr<TesselWidgetCore::WidgetStoreType> store;
    try {
        if (options.sample) {
            WidgetRunner::SampleStore::write(scratch.path() / "store");
            store = WidgetRunner::FolderWidgetStore::open(scratch.path() / "store", baseURL(options.apiHost));
        } else if (options.store) {
            // A null result is not an error: open() has logged the reason, and the run goes on
            // without a store.
            store = WidgetRunner::FolderWidgetStore::open(*options.store, baseURL(options.apiHost));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessel-widget-timeline: cannot prepare the store: %s\n", error.what());
        return 1;
    }

    // The cache lies in the new scratch folder, so no pictures carry over from an earlier run.
    const auto images = std::make_shared<Picturebox::ImageController>(
        Foundation::URL::fileURLWithPath((scratch.path() / "images").string(), true));
    const auto context = std::make_shared<WidgetRunner::RunnerContext>(store, client(options), images);
    const TesselWidgetCore::SavedRecipesTimelineProvider provider(options.regionId, context,
                                                                 [] { return Foundation::Date::now(); });

    // Stays empty unless the completion runs, which is how a timeout is told from success after
    // the queue stops.
    std::optional<std::string> output;
    const auto timeout = Dispatch::DispatchWorkItem::make([] { Dispatch::MainQueue::stop(); });
    // Scheduled before the provider is asked, so the limit also covers the time spent inside
    // getTimeline.
    Dispatch::DispatchQueue::main().asyncAfter(Dispatch::DispatchTime::now() + options.timeoutSeconds, timeout);
    // The completion captures local variables by reference, so it relies on this function still
    // waiting in MainQueue::run() below.
    provider.getTimeline({options.family, false}, [&](WidgetKit::Timeline<TesselWidgetCore::SavedRecipesTimelineEntry> timeline) {
        output = WidgetRunner::TimelineJSON::encode(timeline);
        timeout->cancel();
        Dispatch::MainQueue::stop();
    });
    Dispatch::MainQueue::run();

    if (!output) {
        std::fputs("tessel-widget-timeline: no timeline came in time\n", stderr);
        return 1;
    }
    std::fwrite(output->data(), 1, output->size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) return usage();
    // Made only after the arguments have parsed, so a usage error creates no folder. Leaving
    // main() by return lets the destructor remove it.
    const ScratchFolder scratch;
    if (scratch.path().empty()) {
        std::fputs("tessel-widget-timeline: cannot make a scratch folder\n", stderr);
        return 1;
    }
    return run(*options, scratch);
}

/*
 * Times a real snapshot from start to finish: a signed-in user's four bookmarks point at a local
 * server that delays each picture, and a real image controller fetches them for the provider. The
 * entry must hold all four in order, and the elapsed time shows whether the downloads overlapped.
 */
#include "Outside/Picturebox/ImageController.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "TesselWidgetCore/Runner/SampleServer.hpp"
#include "TesselWidgetCore/SavedRecipes/SavedRecipesContextType.hpp"
#include "TesselWidgetCore/Tests/FakeWidgetStore.hpp"
#include "TesselWidgetCore/Tests/WidgetTestSupport.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// A signed-in user's four saved recipes, their pictures loaded for real from a loopback server.
class LoopbackContext final : public TesselWidgetCore::SavedRecipesContextType {
public:
    std::shared_ptr<TesselWidgetCore::WidgetStoreType> store() const override { return widgetStore; }
    // Null is enough because saved recipes with pictures are shown without asking the feed; a test
    // that falls back to the feed would need a real one.
    std::shared_ptr<Endpointry::TesselAPIType> tesselAPI() const override { return nullptr; }
    std::shared_ptr<Picturebox::ImageControllerProtocol> imageController() const override { return images; }

    std::shared_ptr<FakeWidgetStore> widgetStore = std::make_shared<FakeWidgetStore>();
    // Null until the test has a cache folder to build the controller on.
    std::shared_ptr<Picturebox::ImageController> images;
};

TEST(ParallelImageLoadingTest, FourSlowPicturesTakeAboutAsLongAsOne) {
    constexpr auto delay = std::chrono::milliseconds(100);
    // Port 0 lets the system choose a free port, so the picture addresses must be built from
    // server.url().
    WidgetRunner::SampleServer server({.port = 0, .pictureDelay = delay});
    ASSERT_TRUE(server.isListening());
    // A new folder for each run, so no picture can come from an earlier run's cache.
    const Foundation::Testing::TemporaryDirectory cache{"tessel-widget-tests"};
    const auto context = std::make_shared<LoopbackContext>();
    context->images = std::make_shared<Picturebox::ImageController>(Foundation::URL::fileURLWithPath(cache.path().string(), true));
    std::vector<Entityset::Bookmark> bookmarks;
    for (std::int64_t id = 1; id <= 4; ++id) {
        auto saved = WidgetTestSupport::bookmark(id);
        // Each recipe gets its own path, so the four downloads cannot be answered by a single one.
        saved.recipe->image->url = WidgetTestSupport::url(server.url() + "/images/parallel-" + std::to_string(id));
        bookmarks.push_back(std::move(saved));
    }
    WidgetTestSupport::signIn(*context->widgetStore, 4, std::move(bookmarks));
    const TesselWidgetCore::SavedRecipesTimelineProvider provider("us", context, [] { return Foundation::Date::now(); });

    const auto started = std::chrono::steady_clock::now();
    const auto entry = WidgetTestSupport::snapshot(provider);
    const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);

    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(WidgetTestSupport::ids(*entry), (std::vector<std::int64_t>{1, 2, 3, 4}));
    // Shows that all four pictures were really requested; otherwise a short time would prove
    // nothing about loading in parallel.
    EXPECT_EQ(server.pictureRequests(), 4u);
    // Reported, not asserted: loaded one after the other they would take 400 ms or more.
    std::printf("[ MEASURED ] four pictures with a %lld ms delay each loaded in %.0f ms\n",
                static_cast<long long>(delay.count()), elapsed.count());
    RecordProperty("elapsed_ms", static_cast<int>(elapsed.count()));
}

} // namespace

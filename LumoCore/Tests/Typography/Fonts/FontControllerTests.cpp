/*
 * Follows font files from a list of URLs into the text engine and out again. A FontController
 * registers the listed files that are not yet in its registered set and empties that set on
 * unload, while a FontRegistrationRecorder notes the engine calls. Registration is state of the
 * whole process, so the load and retry cases work on private copies of the files. The last two
 * cases reach the fonts through UIFont::lumoFont, where the font preference decides whether
 * anything is registered.
 */
#include "LumoCore/Main/Typography/Fonts/FontController.hpp"

#include "LumoCore/Main/Typography/UIKit/UIFont.hpp"
#include "LumoCore/Main/Utilities/Bundle.hpp"
#include "LumoCore/Tests/Support/ScopedTypography.hpp"
#include "Platform/Foundation/Errors/NSError.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/UIKit/CoreText/CTFontManagerError.hpp"
#include "Platform/UIKit/Testing/FontRegistrationRecorder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace LumoCore {
namespace {

namespace fs = std::filesystem;
using Foundation::URL;
using Preference = LumoConfiguration::FontPreference;

const std::vector<std::string> bundledFontNames{"NotoSans-Bold.ttf", "NotoSans-Medium.ttf", "NotoSans-Regular.ttf",
                                                "NotoSans-SemiBold.ttf"};

// Copies of the bundle's font files in a folder of their own, so that a test's controller registers
// files nobody else in the process has registered.
class FontFiles {
public:
    FontFiles() {
        for (const auto& name : bundledFontNames) {
            fs::copy_file(fs::path(Bundle::framework()->bundlePath()) / name, folder_ / name);
            urls_.push_back(folder_.url(name));
        }
    }

    const std::vector<URL>& urls() const { return urls_; }

private:
    const Foundation::Testing::TemporaryDirectory folder_{"lumo-fonts"};
    std::vector<URL> urls_;
};

// Picks URLs by position with repeats allowed, so {0, 1, 1} gives the first file once and the
// second twice.
std::vector<URL> urlsAt(const std::vector<URL>& urls, std::initializer_list<std::size_t> indexes) {
    std::vector<URL> result;
    for (auto index : indexes) result.push_back(urls[index]);
    return result;
}

TEST(FontControllerTests, BundledFontsAreTheBundlesNotoSansFiles) {
    ASSERT_NE(Bundle::framework(), nullptr);
    EXPECT_EQ(Bundle::framework(), Bundle::framework());
    FontController controller;
    std::vector<std::string> names;
    for (const auto& url : controller.bundledFontURLs()) {
        EXPECT_TRUE(url.isFileURL());
        EXPECT_TRUE(fs::is_regular_file(url.path())) << url.path();
        names.push_back(url.lastPathComponent());
    }
    EXPECT_EQ(names, bundledFontNames);

    // An assigned list, the empty one included, is kept.
    controller.setBundledFontURLs({});
    EXPECT_TRUE(controller.bundledFontURLs().empty());
    EXPECT_TRUE(controller.registeredFonts().empty());
}

TEST(FontControllerTests, LoadsEachFileOnceAndAgainAfterUnloading) {
    FontFiles files;
    CoreText::Testing::FontRegistrationRecorder recorder;
    FontController controller;
    controller.setBundledFontURLs(files.urls());

    controller.loadAvailableFontsIfNeeded();
    // The recorder keeps the order of calls, so this also checks that files register in list
    // order; the set below cannot show that.
    EXPECT_EQ(recorder.registerCalls(), files.urls());
    EXPECT_EQ(controller.registeredFonts(), FontController::URLSet(files.urls().begin(), files.urls().end()));

    // Nothing left to do: the engine is not called at all.
    controller.loadAvailableFontsIfNeeded();
    // The count adds up over the recorder's life: 4 after the first load, still 4 after the
    // second, 8 once the unload has emptied the set and the files load again.
    EXPECT_EQ(recorder.registrationCount(), 4u);

    controller.unloadFonts();
    EXPECT_TRUE(controller.registeredFonts().empty());
    EXPECT_EQ(recorder.unregisterCalls().size(), 4u);
    // Unloading clears only the registered set. The list stays, which is what lets the next load
    // find the files again.
    EXPECT_EQ(controller.bundledFontURLs(), files.urls());

    controller.loadAvailableFontsIfNeeded();
    EXPECT_EQ(recorder.registrationCount(), 8u);
    EXPECT_EQ(controller.registeredFonts().size(), 4u);
    // Takes the copies out of the engine before the object that owns their folder goes out of
    // scope.
    controller.unloadFonts();
}

// Loading goes in list order and records each success at once, so the first file stays registered
// when the second throws. The retry skips the first, tries the second again and throws before it
// reaches the third.
TEST(FontControllerTests, AFailingFileStopsThePassAndIsRetried) {
    FontFiles files;
    CoreText::Testing::FontRegistrationRecorder recorder;
    recorder.failRegistration(files.urls()[1]);
    FontController controller;
    controller.setBundledFontURLs(files.urls());

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            controller.loadAvailableFontsIfNeeded();
            // Reached only if nothing was thrown; without it a load that wrongly succeeds would
            // skip the checks in the catch block.
            ADD_FAILURE() << "the second file should fail";
        } catch (const Foundation::NSError& error) {
            EXPECT_EQ(error.domain(), CoreText::CTFontManagerErrorDomain);
            EXPECT_EQ(error.code(), static_cast<std::int64_t>(CoreText::CTFontManagerError::invalidFontData));
        }
        EXPECT_EQ(controller.registeredFonts(), FontController::URLSet{files.urls()[0]});
    }
    // The first file once, the second on every pass, the others never.
    EXPECT_EQ(recorder.registerCalls(), urlsAt(files.urls(), {0, 1, 1}));
    controller.unloadFonts();
}

TEST(FontControllerTests, RegisterFontReportsTheEnginesError) {
    FontController controller;
    const auto missing = URL::fileURLWithPath("/nonexistent/NotoSans-Regular.ttf");
    try {
        controller.registerFont(missing);
        ADD_FAILURE() << "a missing file cannot register";
    } catch (const Foundation::NSError& error) {
        EXPECT_EQ(error.code(), static_cast<std::int64_t>(CoreText::CTFontManagerError::fileNotFound));
    }
    // A URL is recorded only when the engine accepts it, so the failure leaves the set empty.
    EXPECT_TRUE(controller.registeredFonts().empty());
}

TEST(FontControllerTests, SystemFontsRegisterNothing) {
    Tests::ScopedTypography typography(Preference::system, true);
    CoreText::Testing::FontRegistrationRecorder recorder;
    for (const auto& style : LumoTextStyle::preferredStyles()) UIFont::lumoFont(style, std::nullopt);
    UIFont::lumoFont(14, LumoWeight::bold, LumoWeight::bold);
    EXPECT_EQ(recorder.registrationCount(), 0u);
}

TEST(FontControllerTests, CustomFontsRegisterTheBundleOnceThroughTheSharedController) {
    Tests::ScopedTypography typography(Preference::custom, false);
    const auto& shared = FontController::shared();
    // An earlier test may already have registered the bundle's fonts, so the resulting set is
    // checked here and not a call count. The recorder starts afterwards and must see no calls for
    // the second font.
    UIFont::lumoFont(LumoTextStyle::body14(), std::nullopt);
    const auto& bundled = shared->bundledFontURLs();
    EXPECT_EQ(shared->registeredFonts(), FontController::URLSet(bundled.begin(), bundled.end()));

    CoreText::Testing::FontRegistrationRecorder recorder;
    UIFont::lumoFont(LumoTextStyle::title24Semibold(), std::nullopt);
    EXPECT_EQ(recorder.registrationCount(), 0u);
}

} // namespace
} // namespace LumoCore

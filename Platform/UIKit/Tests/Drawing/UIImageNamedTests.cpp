/*
 * Writes image files into a temporary bundle folder and looks them up by name, to check which file
 * answers for a scale, which names find nothing, and when a lookup returns the object it gave
 * before. The files differ in colour and size, so a pixel or the scale of the result tells which
 * one was chosen. The second fixture adds image sets, folders whose Contents.json names the files
 * and the rendering mode. Some tests change files between lookups while holding the earlier image,
 * because identity is what they compare.
 */
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/Tests/Drawing/Fixtures/EncodedImages.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace UIKitTests;
using UIKit::UIImage;
using UIKit::UITraitCollection;
namespace fs = std::filesystem;

// A bundle folder made for each test:
//   Assets/Icon/ChevronBack.png, @2x, @3x   red, green, blue; always 4 x 4 points
//   Assets/Only2x@2x.png                    green
//   Assets/Ends.png, Ends@3x.png            red, blue
//   Assets/photo.jpg, Assets/sticker.webp, Assets/broken.png (text)
class UIImageNamedTests : public ::testing::Test {
protected:
    void SetUp() override {
        // The sides of 4, 8 and 12 pixels at scales 1, 2 and 3 all come to 4 points, so the chosen
        // variant shows in the scale and colour but not in the size.
        write("Icon/ChevronBack.png", *solidImage(4, 4, red)->pngData());
        write("Icon/ChevronBack@2x.png", *solidImage(8, 8, green)->pngData());
        write("Icon/ChevronBack@3x.png", *solidImage(12, 12, blue)->pngData());
        write("Only2x@2x.png", *solidImage(2, 2, green)->pngData());
        write("Ends.png", *solidImage(1, 1, red)->pngData());
        write("Ends@3x.png", *solidImage(3, 3, blue)->pngData());
        write("photo.jpg", Foundation::Data(Fixtures::greyJPEG, sizeof Fixtures::greyJPEG));
        write("sticker.webp", Foundation::Data(Fixtures::losslessWebP, sizeof Fixtures::losslessWebP));
        write("broken.png", Foundation::Data::fromString("not a picture"));
        bundle_ = Foundation::Bundle::fromPath(root_.string());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // bundle_ without checking it.
        ASSERT_NE(bundle_, nullptr);
    }
    void write(const std::string& name, const Foundation::Data& data) {
        // Files go below Assets, while the names looked up leave that folder out: Assets/Ends.png
        // is found as Ends.
        const fs::path path = root_ / "Assets" / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the next lookup.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                    static_cast<std::streamsize>(data.count()));
    }

    UIKit::UIImageRef named(std::string_view name, double displayScale) const {
        return UIImage::fromNamed(name, bundle_, UITraitCollection{.displayScale = displayScale});
    }

    // Members are initialised in the order they are declared, and root_ reads scratch_, so this
    // one must stay first. It is also destroyed last, after the bundle that points into the
    // folder.
    const Foundation::Testing::TemporaryDirectory scratch_{"uikit-images"};
    const fs::path root_ = scratch_.path();
    std::shared_ptr<Foundation::Bundle> bundle_;
};

TEST_F(UIImageNamedTests, ChoosesTheVariantOfTheTraitsScale) {
    // The last two cases have no file of their own scale: 2.5 goes up to 3, and 4, with nothing
    // larger, goes down to 3.
    const struct {
        double displayScale;
        double scale;
        Pixel colour;
    } cases[] = {{1, 1, red}, {2, 2, green}, {3, 3, blue}, {2.5, 3, blue}, {4, 3, blue}};
    for (const auto& c : cases) {
        const auto image = named("Icon/ChevronBack", c.displayScale);
        ASSERT_NE(image, nullptr) << c.displayScale;
        EXPECT_EQ(image->scale(), c.scale) << c.displayScale;
        EXPECT_EQ(image->size(), (CoreGraphics::CGSize{4, 4}));
        EXPECT_EQ(image->cgImage()->pixel(0, 0), c.colour) << c.displayScale;
    }
}

TEST_F(UIImageNamedTests, WithoutAScaleTheCurrentTraitsDecide) {
    ScopedCurrentTraits current({.displayScale = 2});
    EXPECT_EQ(UIImage::fromNamed("Icon/ChevronBack", bundle_)->scale(), 2);
    // A display scale of 0 counts as not given, so the current traits decide here as well.
    EXPECT_EQ(named("Icon/ChevronBack", 0)->scale(), 2);
}

TEST_F(UIImageNamedTests, FallsBackToTheNearestLargerThenTheNearestSmallerScale) {
    EXPECT_EQ(named("Only2x", 1)->scale(), 2);
    EXPECT_EQ(named("Only2x", 3)->scale(), 2);
    // Ends exists at 1 and 3, both one step away from 2, and the larger one wins.
    EXPECT_EQ(named("Ends", 2)->scale(), 3);
    EXPECT_EQ(named("Ends", 1)->scale(), 1);
}

TEST_F(UIImageNamedTests, FindsOtherFormatsAndNamesWithAnExtension) {
    const auto photo = named("photo", 3);
    ASSERT_NE(photo, nullptr);
    // JPEG has no alpha channel, so the image counts as opaque.
    EXPECT_TRUE(photo->cgImage()->isOpaque());
    EXPECT_NE(named("photo.jpg", 3), nullptr);
    // A name that spells out a whole file name finds that file, although the display scale asked
    // for is 1.
    EXPECT_NE(named("Icon/ChevronBack@2x.png", 1), nullptr);
    // An extension does not tie the lookup to that one file: at scale 2 the @2x variant still
    // answers.
    EXPECT_EQ(named("Icon/ChevronBack.png", 2)->scale(), 2);
    const auto sticker = named("sticker", 1);
    ASSERT_NE(sticker, nullptr);
    // 3 x 2 points at scale 1, the pixel size of the WebP fixture.
    EXPECT_EQ(sticker->size(), (CoreGraphics::CGSize{3, 2}));
}

TEST_F(UIImageNamedTests, AbsentForMissingUnsafeOrUndecodableNames) {
    // Upper and lower case must match, a folder is no image, and absolute names or names with dot
    // parts or doubled slashes are refused even where they would lead to a real file, as
    // Icon/../Ends would. An extension must be the file's own: photo.gif does not find photo.jpg.
    for (const char* name : {"Missing", "icon/chevronback", "Icon", "Icon/", "", "/Icon/ChevronBack",
                             "../Assets/Ends", "Icon/../Ends", "./Ends", "Icon//ChevronBack", "broken",
                             "photo.gif"}) {
        EXPECT_EQ(named(name, 3), nullptr) << '"' << name << '"';
    }
    // Ends lies in the folder above this bundle's root, so it is out of reach.
    EXPECT_EQ(UIImage::fromNamed("Ends", Foundation::Bundle::fromPath((root_ / "Assets" / "Icon").string())), nullptr);
}

TEST_F(UIImageNamedTests, UsesTheMainBundleWhenNoneIsGiven) {
    // Makes the test folder the main bundle until the end of the test.
    Foundation::Testing::ScopedMainBundle main(bundle_);
    EXPECT_NE(UIImage::fromNamed("Ends"), nullptr);
}

TEST_F(UIImageNamedTests, SameObjectWhileInUseAndFreshAfterTheFileChanges) {
    // Held to the end of the test, so that later lookups have a living object to return or to pass
    // over.
    auto first = named("Ends", 1);
    EXPECT_EQ(named("Ends", 1), first);
    // Another scale picks another file, which has its own object.
    EXPECT_NE(named("Ends", 3), first);

    fs::remove(root_ / "Assets" / "Ends.png");
    // The old image is still alive, so a fresh one can only come from the lookup noticing that the
    // file has changed.
    write("Ends.png", *solidImage(2, 1, green)->pngData());
    const auto changed = named("Ends", 1);
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->cgImage()->pixel(0, 0), green);
    // From now on the new image is the one that is handed out again.
    EXPECT_EQ(named("Ends", 1), changed);
}

// Image sets as an asset catalogue lays them out: <name>.imageset/ with its files and a
// Contents.json that lists them by scale and may give a rendering intent.
class UIImageSetTests : public UIImageNamedTests {
protected:
    void SetUp() override {
        // GoogleTest calls only this override, so the bundle and the flat files have to be made by
        // hand through the base class, before the sets are added.
        UIImageNamedTests::SetUp();
        // The 1x entry has no file, so a lookup at 1 has to move on to the 2x one. The scale comes
        // from the JSON and not from the file name: heart.png has no @2x and still counts as scale
        // 2.
        writeSet("Icon/Heart", R"({"images": [{"idiom": "universal", "scale": "1x"},
                                              {"filename": "heart.png", "idiom": "universal", "scale": "2x"},
                                              {"filename": "Heart@3x.png", "idiom": "universal", "scale": "3x"}],
                                   "info": {"version": 1},
                                   "properties": {"template-rendering-intent": "template"}})",
                 {{"heart.png", solidImage(2, 2, green)}, {"Heart@3x.png", solidImage(3, 3, blue)}});
        writeSet("Illustration/Sun", R"({"images": [{"filename": "Sun@3x.png", "scale": "3x"}],
                                         "properties": {"template-rendering-intent": "original"}})",
                 {{"Sun@3x.png", solidImage(3, 3, red)}});
        // Without properties there is no rendering intent, and the image keeps the automatic mode.
        writeSet("Plain", R"({"images": [{"filename": "Plain.png", "scale": "1x"}], "info": {"version": 1}})",
                 {{"Plain.png", solidImage(1, 1, red)}});
        // A dark variant before the any-appearance file, and a file name that leaves the set.
        writeSet("Moon", R"({"images": [{"filename": "dark.png", "scale": "1x",
                                         "appearances": [{"appearance": "luminosity", "value": "dark"}]},
                                        {"filename": "../../Ends.png", "scale": "2x"},
                                        {"filename": "light.png", "scale": "1x"}],
                              "properties": {"template-rendering-intent": "something else"}})",
                 {{"dark.png", solidImage(1, 1, black)}, {"light.png", solidImage(1, 1, white)}});
    }
    void writeSet(const std::string& name, const std::string& json,
                  std::initializer_list<std::pair<std::string, UIKit::UIImageRef>> files) {
        write(name + ".imageset/Contents.json", Foundation::Data::fromString(json));
        // The files land beside Contents.json inside the set's folder, where its filename entries
        // are looked up.
        for (const auto& [file, image] : files) write(name + ".imageset/" + file, *image->pngData());
    }
};

TEST_F(UIImageSetTests, ASetGivesItsFilesByScaleWithItsRenderingIntent) {
    using Mode = UIImage::RenderingMode;
    // Heart at 1 uses its 2x file, Sun at 2 goes up to 3, and Plain at 3 goes down to 1. Moon at 2
    // gives the white 1x file: the dark variant is passed over, the 2x entry leads out of the set
    // and is not used, and an unknown intent counts as automatic.
    const struct {
        const char* name;
        double displayScale;
        double scale;
        Pixel colour;
        Mode mode;
    } cases[] = {
        {"Icon/Heart", 1, 2, green, Mode::alwaysTemplate},  {"Icon/Heart", 3, 3, blue, Mode::alwaysTemplate},
        {"Illustration/Sun", 2, 3, red, Mode::alwaysOriginal}, {"Plain", 3, 1, red, Mode::automatic},
        {"Moon", 2, 1, white, Mode::automatic},
    };
    for (const auto& c : cases) {
        const auto image = named(c.name, c.displayScale);
        ASSERT_NE(image, nullptr) << c.name << " at " << c.displayScale;
        EXPECT_EQ(image->renderingMode(), c.mode) << c.name;
        EXPECT_EQ(image->scale(), c.scale) << c.name << " at " << c.displayScale;
        EXPECT_EQ(image->cgImage()->pixel(0, 0), c.colour) << c.name << " at " << c.displayScale;
        // The image above is still held, so a second lookup must return that very object, mode and
        // all.
        EXPECT_EQ(named(c.name, c.displayScale), image) << "the same object while in use";
    }
}

TEST_F(UIImageSetTests, ASetIsReachedOnlyByItsNameAndDecidesAloneWhenItExists) {
    // A flat file beside the set does not take its place, even for a scale the set lacks.
    write("Plain@3x.png", *solidImage(3, 3, blue)->pngData());
    // The set has only a red 1x file. Blue would mean that the flat @3x file had been taken for
    // the missing scale.
    EXPECT_EQ(named("Plain", 3)->cgImage()->pixel(0, 0), red);
    // A set is not found by its folder name with the extension, in other letter case, or without
    // the folder it lies in.
    for (const char* name : {"Icon/Heart.imageset", "Icon/heart", "Heart"}) {
        EXPECT_EQ(named(name, 3), nullptr) << name;
    }
    // A folder without a readable Contents.json is no set: the flat files answer.
    write("Broken.imageset/Contents.json", Foundation::Data::fromString("{not json"));
    write("Broken.png", *solidImage(1, 1, green)->pngData());
    // The flat file carries no intent, so its mode is automatic.
    EXPECT_EQ(named("Broken", 1)->renderingMode(), UIImage::RenderingMode::automatic);
    EXPECT_EQ(named("Broken", 1)->cgImage()->pixel(0, 0), green);
}

TEST_F(UIImageSetTests, ANewRenderingIntentGivesANewImage) {
    const auto before = named("Plain", 1);
    // Only the JSON is replaced; Plain.png stays as it was. The new image therefore comes from the
    // changed intent alone.
    fs::remove(root_ / "Assets" / "Plain.imageset" / "Contents.json");
    write("Plain.imageset/Contents.json",
          Foundation::Data::fromString(R"({"images": [{"filename": "Plain.png", "scale": "1x"}],
                                           "properties": {"template-rendering-intent": "template"}})"));
    const auto after = named("Plain", 1);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->renderingMode(), UIImage::RenderingMode::alwaysTemplate);
    // The image given out earlier keeps its mode, so code that still holds it sees no change.
    EXPECT_EQ(before->renderingMode(), UIImage::RenderingMode::automatic);
}

TEST_F(UIImageSetTests, OneFileReachedInTwoRenderingModesKeepsAnObjectForEach) {
    // Both names lead to heart.png: through the set it is a template image, by its path inside the
    // set folder an ordinary one.
    const auto set = named("Icon/Heart", 1);
    const auto file = named("Icon/Heart.imageset/heart.png", 1);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->renderingMode(), UIImage::RenderingMode::automatic);
    // Asked again while both are alive, each name still gives its own object, so neither has
    // displaced the other.
    EXPECT_EQ(named("Icon/Heart", 1), set);
    EXPECT_EQ(named("Icon/Heart.imageset/heart.png", 1), file);
}

TEST_F(UIImageSetTests, AnUnchangedContentsFileIsReadOnce) {
    // The two intents used, original and template, both have eight letters, so the two versions of
    // the JSON are equally long.
    const auto json = [](const char* intent) {
        return std::string(R"({"images": [{"filename": "Sun.png", "scale": "1x"}], "properties": {"template-rendering-intent": ")") +
               intent + "\"}}";
    };
    writeSet("Swap", json("original"), {{"Sun.png", solidImage(1, 1, red)}});
    // This lookup reads the JSON for the first time, which has to happen before it is rewritten.
    ASSERT_EQ(named("Swap", 1)->renderingMode(), UIImage::RenderingMode::alwaysOriginal);
    // Rewritten in place to the same length and given back its time: to a lookup it is the file it
    // has read, so the intent read then stands.
    const fs::path contents = root_ / "Assets" / "Swap.imageset" / "Contents.json";
    struct stat before;
    // The times are taken before the rewrite, which would change them.
    ASSERT_EQ(::stat(contents.c_str(), &before), 0);
    // Opening for both reading and writing neither replaces nor empties the file, so it stays the
    // same file on disk with the same length. The temporary stream is closed here, before the
    // times are put back, or its late write would move them again.
    std::ofstream(contents, std::ios::binary | std::ios::in | std::ios::out) << json("template");
    // utimensat expects the access time first and the modification time second.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, contents.c_str(), times, 0), 0);
    // The file now says template, so the old answer shows that it was not read a second time.
    EXPECT_EQ(named("Swap", 1)->renderingMode(), UIImage::RenderingMode::alwaysOriginal);
}

} // namespace

/*
 * Tests how a draft is turned into the edit sent to the server, as pure functions with no service,
 * store or queue. Sections are converted one for one: a section marked for removal stays in the
 * list with its destroy flag set, and positions are counted over the kept ones. Small builders
 * supply sections and media, and tables of cases run through the conversion.
 */
#include "TesselAppBase/Main/Services/CookingTipsService/TipEdit+TipEditSeed.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Entityset::ImageEdit;
using Entityset::MediaEdit;
using Entityset::TipEdit;
using Entityset::TipEditSeed;

// Fields left out take their defaults, so the section has no remote identifier, no media and no
// removal mark.
TipEditSeed::Section kept(std::string description = "kept") {
    return TipEditSeed::Section{.description = std::move(description)};
}

TipEditSeed::Section removed(std::string description = "removed") {
    return TipEditSeed::Section{.isMarkedForRemoval = true, .description = std::move(description)};
}

// An image still being uploaded has only a path on the device, so there is no server identifier to
// send.
MediaEdit localImage() {
    return MediaEdit::image({"image-1", ImageEdit::Source::local("/tmp/a.jpg"), ImageEdit::UploaderStatus::uploading});
}

// The identifier is optional so that a case can have an image that counts as uploaded yet has no
// identifier to pass on.
MediaEdit remoteImage(std::optional<std::string> id) {
    Entityset::Image image;
    image.id = std::move(id);
    return MediaEdit::image({"image-2", ImageEdit::Source::remote(image), ImageEdit::UploaderStatus::uploaded});
}

// A section's position is the number of kept sections before it. For kept, removed, removed, kept,
// kept that gives 0, 1, 1, 1, 2: a removed section takes the current count without raising it, so
// the next kept one shares its number.
TEST(TipEditConversion, PositionsCountOnlyTheKeptSections) {
    struct Case {
        const char* name;
        // Serves twice: it decides which sections are built and is also the expected destroy flag
        // of each converted one.
        std::vector<bool> removal;
        std::vector<std::int64_t> positions;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"kept, removed, kept", {false, true, false}, {0, 1, 1}},
        {"removed first", {true, false, false}, {0, 0, 1}},
        {"all removed", {true, true, true}, {0, 0, 0}},
        {"removed last", {false, false, true}, {0, 1, 2}},
        {"two removed between", {false, true, true, false, false}, {0, 1, 1, 1, 2}},
    };
    for (const auto& testCase : cases) {
        std::vector<TipEditSeed::Section> sections;
        for (bool isRemoved : testCase.removal) sections.push_back(isRemoved ? removed() : kept());

        const auto converted = TesselAppBase::TipEdit::convertTipEditSeedSections(sections);
        // Has to be an ASSERT, because the loop below indexes the results and the expected values
        // by the same count.
        ASSERT_EQ(converted.size(), sections.size()) << testCase.name << ": no section is dropped";
        for (std::size_t i = 0; i < converted.size(); ++i) {
            EXPECT_EQ(converted[i].position, testCase.positions[i]) << testCase.name << ", section " << i;
            EXPECT_EQ(converted[i].destroy, testCase.removal[i]) << testCase.name << ", section " << i;
        }
    }
}

// Only media with a server identifier leaves a trace in the edit: an image fills imageId, a video
// fills videoId, and the other stays empty. A local image, or a remote one without an identifier,
// leaves both empty, just like no media.
TEST(TipEditConversion, EachSectionCarriesItsIdentifiersTextAndMedia) {
    struct Case {
        const char* name;
        std::optional<MediaEdit> media;
        std::optional<std::string> imageId;
        std::optional<std::string> videoId;
    };
    const Case cases[] = {
        {"no media", std::nullopt, std::nullopt, std::nullopt},
        {"image still local", localImage(), std::nullopt, std::nullopt},
        {"image on the server", remoteImage("img-9"), "img-9", std::nullopt},
        {"server image without identifier", remoteImage(std::nullopt), std::nullopt, std::nullopt},
        {"video", MediaEdit::video({"vid-3"}), std::nullopt, "vid-3"},
    };
    for (const auto& testCase : cases) {
        // The spaces and line break around the text are there to show that the conversion does not
        // trim descriptions.
        TipEditSeed::Section section{.remoteId = 42, .description = "  Salt the water \n", .media = testCase.media};
        const auto converted = TesselAppBase::TipEdit::convertTipEditSeedSections({section});
        ASSERT_EQ(converted.size(), 1u) << testCase.name;
        const TipEdit::Section expected{.id = 42,
                                        .destroy = false,
                                        .description = "  Salt the water \n",
                                        .position = 0,
                                        .imageId = testCase.imageId,
                                        .videoId = testCase.videoId};
        // Comparing whole sections also catches a value that lands in a field it should not touch,
        // such as a video identifier in imageId.
        EXPECT_EQ(converted.front(), expected) << testCase.name;
    }

    // Without a remote identifier the section goes out with no id, and an empty description stays
    // an empty string.
    const auto withoutId = TesselAppBase::TipEdit::convertTipEditSeedSections({kept("")});
    EXPECT_EQ(withoutId.front().id, std::nullopt);
    EXPECT_EQ(withoutId.front().description, "");
}

TEST(TipEditConversion, TheEditKeepsTheTitleAndLeavesTheDraftsIdentifiersOut) {
    const TipEditSeed seed{.localId = "draft-1",
                           .remoteId = 7,
                           .title = " Crisp skin ",
                           .sections = {kept("dry it"), removed("old"), kept("salt it")}};
    const TipEdit edit = TesselAppBase::makeTipEdit(seed);
    EXPECT_EQ(edit.title, " Crisp skin ");
    // Includes the removed section, since the edit must carry it for its destroy flag to reach the
    // server.
    EXPECT_EQ(edit.sections, TesselAppBase::TipEdit::convertTipEditSeedSections(seed.sections));

    // Differs from the first draft in its two identifiers alone, so equal edits show that neither
    // of them gets through.
    TipEditSeed other = seed;
    other.localId = "draft-2";
    other.remoteId = std::nullopt;
    EXPECT_EQ(TesselAppBase::makeTipEdit(other), edit);

    // A draft with nothing but a local identifier is valid input and converts to an empty title
    // and no sections.
    const TipEdit empty = TesselAppBase::makeTipEdit(TipEditSeed{.localId = "x"});
    EXPECT_EQ(empty.title, "");
    EXPECT_TRUE(empty.sections.empty());
}

} // namespace

/*
 * Pins down how configurations compare and how a file format maps to text. One table drives the
 * raw value, extension, parsing and hash of a format, so both directions are held to the same row.
 * A separate test feeds near misses of the four names to the parser and expects no format from
 * them.
 */
#include "Frameworks/WispClient/Main/WispConfiguration.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace WispClient {
namespace {

using FileFormat = WispConfiguration::FileFormat;
using Size = WispSizeDescriptor;

TEST(WispConfigurationTests, NewConfigurationIsWebpPhoto) {
    const WispConfiguration configuration(Size::fixed(320, 240), std::nullopt);
    EXPECT_EQ(configuration.fileFormat, FileFormat::webp);
    EXPECT_EQ(configuration.fileBasename, "photo");
    EXPECT_EQ(configuration.quality, std::nullopt);
    EXPECT_EQ(configuration.size, Size::fixed(320, 240));
}

TEST(WispConfigurationTests, EqualityCoversEverySettableField) {
    const WispConfiguration base(Size::middle(), 60, FileFormat::jpeg);
    EXPECT_EQ(base, WispConfiguration(Size::middle(), 60, FileFormat::jpeg));

    // Four copies of the base, each then changed in one field, so an inequality can come from that
    // field alone. Quality is changed twice: once to absent, once to another number.
    std::vector<WispConfiguration> changed(4, base);
    changed[0].size = Size::fixedWidth(10);
    changed[1].quality = std::nullopt;
    changed[2].quality = 61;
    changed[3].fileFormat = FileFormat::png;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(changed[i], base);
    }
    // Quality 0 is a quality, not its absence.
    EXPECT_NE(WispConfiguration(Size::middle(), 0), WispConfiguration(Size::middle(), std::nullopt));
}

TEST(WispConfigurationTests, FileFormatRawValuesAndExtensions) {
    struct Case {
        FileFormat format;
        std::string_view raw;
        std::string_view extension;
    };
    const std::vector<Case> cases = {
        {FileFormat::webp, "webp", ".webp"},
        {FileFormat::jpeg, "jpeg", ".jpg"},
        {FileFormat::gif, "gif", ".gif"},
        {FileFormat::png, "png", ".png"},
    };
    std::unordered_set<std::size_t> hashes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(c.format.rawValue(), c.raw);
        EXPECT_EQ(c.format.extension(), c.extension);
        EXPECT_EQ(FileFormat::fromRawValue(c.raw), c.format);
        // The hash of a format is defined as the hash of its raw text, not of its enum number.
        EXPECT_EQ(std::hash<FileFormat>{}(c.format), std::hash<std::string_view>{}(c.raw));
        hashes.insert(std::hash<FileFormat>{}(c.format));
    }
    // std::hash doesn't promise different values for different strings, so this is a check on
    // these four names and not a general rule.
    EXPECT_EQ(hashes.size(), cases.size());
}

TEST(WispConfigurationTests, FileFormatFromRawValueIsExactAndCaseSensitive) {
    // "jpg" is refused although extension() gives ".jpg": parsing takes the raw value, which is
    // "jpeg".
    for (std::string_view raw : {"JPEG", "jpg", "Webp", "PNG", "", " png", "gif "}) {
        SCOPED_TRACE(std::string(raw));
        EXPECT_EQ(FileFormat::fromRawValue(raw), std::nullopt);
    }
    // The explicit length of 4 keeps the zero byte in the view. Without it the view would stop
    // after three characters and equal "png".
    EXPECT_EQ(FileFormat::fromRawValue(std::string_view("png\0", 4)), std::nullopt);
}

} // namespace
} // namespace WispClient

/*
 * Checks that MediaSource converts to and from its exact text, works as a key in a hash set and
 * encodes to JSON as a plain string.
 */
#include "TesselAppBase/Main/Logging/Attributes/MediaSource.hpp"

#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

namespace {

using TesselAppBase::MediaSource;

TEST(MediaSourceTest, RawValuesMatchExactly) {
    EXPECT_EQ(MediaSource::fromRawValue("camera"), std::optional<MediaSource>(MediaSource::camera));
    EXPECT_EQ(MediaSource::fromRawValue("library"), std::optional<MediaSource>(MediaSource::library));
    // Matching is exact: other letter case, a trailing space and the empty string give no value
    // and no fallback.
    for (const char* other : {"Camera", "CAMERA", "library ", "", "photos"}) {
        EXPECT_EQ(MediaSource::fromRawValue(other), std::nullopt) << other;
    }
    for (MediaSource source : MediaSource::allCases()) EXPECT_EQ(MediaSource::fromRawValue(source.rawValue()), source);
    const std::unordered_set<MediaSource> set{MediaSource::camera, MediaSource::library, MediaSource::camera};
    // Camera is inserted twice, so a size of 2 needs equal values to hash alike.
    EXPECT_EQ(set.size(), 2u);
}

TEST(MediaSourceTest, EncodesAsItsText) {
    const Foundation::Data data = Foundation::JSONEncoder().encode(MediaSource(MediaSource::library));
    EXPECT_EQ(std::string(data.bytes().begin(), data.bytes().end()), "\"library\"");
}

} // namespace

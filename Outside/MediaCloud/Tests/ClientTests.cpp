/*
 * Compares whole delivery addresses with expected strings, without a network. Each row of one
 * table makes its own client, because a client's configuration is fixed once it is built, and an
 * absent expectation means that no address may come back.
 */
#include "Outside/MediaCloud/Client.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using MediaCloud::Client;
using MediaCloud::Configuration;
using MediaCloud::ResourceType;
using MediaCloud::Transformation;

TEST(MediaCloudClient, BuildsUnsignedDeliveryURLs) {
    struct Case {
        bool secure;
        std::string cloud;
        std::string publicId;
        ResourceType type;
        Transformation transformation;
        std::string format;
        std::optional<std::string> expected;
    };
    // The rows cover both schemes, a folder in the identifier, an empty transformation and format
    // together, characters that need escaping, and the two empty inputs that yield nothing.
    const Case cases[] = {
        {true, "demo", "folder/abc", ResourceType::video, Transformation().setStartOffset("auto"), "jpg",
         "https://res.cloudinary.com/demo/video/upload/so_auto/folder/abc.jpg"},
        {false, "demo", "abc", ResourceType::video, Transformation().setStartOffset("auto"), "jpg",
         "http://res.cloudinary.com/demo/video/upload/so_auto/abc.jpg"},
        {true, "demo", "abc", ResourceType::image, Transformation(), "", "https://res.cloudinary.com/demo/image/upload/abc"},
        {true, "my cloud", "a b?c#d", ResourceType::raw, Transformation().setStartOffset("2.5"), "png",
         "https://res.cloudinary.com/my%20cloud/raw/upload/so_2.5/a%20b%3Fc%23d.png"},
        {true, "demo", "", ResourceType::video, Transformation().setStartOffset("auto"), "jpg", std::nullopt},
        {true, "", "abc", ResourceType::video, Transformation(), "jpg", std::nullopt},
    };
    for (const auto& c : cases) {
        // The rows share one expectation, so the trace tells which of them failed.
        SCOPED_TRACE(c.publicId + " in " + c.cloud);
        const Client client(Configuration{.cloudName = c.cloud, .apiKey = "key", .secure = c.secure});
        EXPECT_EQ(client.deliveryURL(c.publicId, c.type, c.transformation, c.format), c.expected);
    }
}

} // namespace

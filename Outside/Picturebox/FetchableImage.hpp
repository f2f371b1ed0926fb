#pragma once

#include "Outside/Picturebox/FetchContext.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>

namespace Picturebox {

// A picture the image controller can load. The controller asks both questions once per fetch,
// on the calling thread, and keeps nothing of the image itself.
class FetchableImage {
public:
    virtual ~FetchableImage() = default;

    // The cache key: one text for every rendition of the same picture. Absent: never cached.
    virtual std::optional<std::string> imageIdentifier() const = 0;
    // What to download for the request (absent context: the caller named no size).
    virtual Foundation::URL imageURL(const std::optional<FetchContext>& context) const = 0;

protected:
    // Only concrete images are copied, never sliced through this interface.
    FetchableImage() = default;
    FetchableImage(const FetchableImage&) = default;
    FetchableImage& operator=(const FetchableImage&) = default;
};

} // namespace Picturebox

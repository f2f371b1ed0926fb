#pragma once

#include "Outside/Picturebox/FetchContext.hpp"
#include "Outside/Picturebox/FetchableImage.hpp"
#include "Outside/Picturebox/ImageControllerError.hpp"
#include "Outside/Picturebox/ImageFetchTask.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace Picturebox {

// Loads pictures for views and caches them by the image's identifier. Held through
// std::shared_ptr; every operation may be called from any thread.
class ImageControllerProtocol {
public:
    // The picture (never null) and whether it is the fetch's last report.
    using SuccessHandler = std::function<void(UIKit::UIImageRef image, bool isFinal)>;
    using FailureHandler = std::function<void(ImageControllerError error)>;

    virtual ~ImageControllerProtocol() = default;

    // The picture held in memory for the image that suits the context, without waiting; null
    // when there is none.
    virtual UIKit::UIImageRef cachedImage(const FetchableImage& image,
                                          const std::optional<FetchContext>& context) const = 0;
    // Forgets the image's picture in memory and on disk (an image without identifier: nothing).
    virtual void removeCachedImage(const FetchableImage& image) = 0;
    // Forgets every cached picture.
    virtual void removeAllCachedImages() = 0;

    // Loads the picture for the image and the context. Each fetch ends with exactly one call:
    // success (with isFinal set) or failure, never from inside fetch() itself. The returned task
    // may be dropped; only its cancel() stops the fetch.
    virtual std::shared_ptr<ImageFetchTask> fetch(const FetchableImage& image,
                                                  const std::optional<FetchContext>& context,
                                                  SuccessHandler success, FailureHandler failure) = 0;
};

} // namespace Picturebox

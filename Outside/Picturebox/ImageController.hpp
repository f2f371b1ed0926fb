#pragma once

#include "Outside/Picturebox/ImageControllerProtocol.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/URLSession/URLResponse.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace Picturebox {

namespace detail {
class DiskCache;
class MemoryCache;
class PendingFetch;
struct Download;
} // namespace detail

// The image loader: decoded pictures in memory, downloaded files on disk, both by the image's
// identifier, and downloads through a URL session, decoded by UIKit::UIImage (PNG, JPEG, WebP).
//
// A fetch is answered from memory, else from the disk folder, else from the network; fetches of
// one URL that overlap share one download. A cached picture answers a request when it came from
// the URL asked for, when the request names no size, or when its pixels cover the target size
// (so a small rendition does not stand in for a large one). Images without an identifier are
// never cached. Only http and https URLs are loaded. Failures are not cached.
//
// Handlers run on the callback queue (the main queue by default), never inside fetch() or
// cancel(). A picture from the network is in the disk folder before its fetch is answered.
// Owned by std::shared_ptr (std::make_shared); fetches in flight keep it alive. Thread-safe.
class ImageController final : public ImageControllerProtocol, public std::enable_shared_from_this<ImageController> {
public:
    struct Options {
        // Null: Foundation::URLSession::shared().
        std::shared_ptr<Foundation::URLSession> session;
        // Absent: the main queue.
        std::optional<Dispatch::DispatchQueue> callbackQueue;
        // Bytes of decoded pixels kept in memory.
        std::size_t memoryCapacity = std::size_t(64) << 20;
        // Bytes of files kept on disk; past it the least recently used go.
        std::uint64_t diskCapacity = std::uint64_t(256) << 20;
    };

    // diskCacheDirectory: a file URL of a folder that the controller may fill with its own files
    // (made when first needed). Two controllers should not share a folder at the same time.
    explicit ImageController(const Foundation::URL& diskCacheDirectory);
    ImageController(const Foundation::URL& diskCacheDirectory, Options options);
    ~ImageController() override;
    ImageController(const ImageController&) = delete;
    ImageController& operator=(const ImageController&) = delete;

    UIKit::UIImageRef cachedImage(const FetchableImage& image,
                                  const std::optional<FetchContext>& context) const override;
    void removeCachedImage(const FetchableImage& image) override;
    void removeAllCachedImages() override;
    std::shared_ptr<ImageFetchTask> fetch(const FetchableImage& image, const std::optional<FetchContext>& context,
                                          SuccessHandler success, FailureHandler failure) override;

private:
    friend class detail::PendingFetch;

    using Outcome = Base::Result<UIKit::UIImageRef, ImageControllerError>;

    void lookOnDisk(const std::shared_ptr<detail::Download>& download);
    void startDownload(const std::shared_ptr<detail::Download>& download);
    void downloaded(const std::shared_ptr<detail::Download>& download, std::optional<Foundation::Data> data,
                    const std::shared_ptr<const Foundation::URLResponse>& response, Base::AnyError error);
    void decode(const std::shared_ptr<detail::Download>& download, Foundation::Data data);
    // Ends every fetch still waiting for the download.
    void complete(const std::shared_ptr<detail::Download>& download, const Outcome& outcome);
    void end(detail::PendingFetch& fetch, const Outcome& outcome) const;
    void cancel(detail::PendingFetch& fetch);
    bool isAbandoned(const detail::Download& download) const;

    const std::shared_ptr<Foundation::URLSession> session_;
    const Dispatch::DispatchQueue callbackQueue_;
    // Disk work, in order: reads, writes and removals never overtake one another.
    const Dispatch::DispatchQueue diskQueue_;
    const std::unique_ptr<detail::MemoryCache> memory_;
    const std::unique_ptr<detail::DiskCache> disk_;  // used on diskQueue_ only

    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<detail::Download>> downloads_;  // by URL text
};

} // namespace Picturebox

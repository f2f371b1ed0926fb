/*
 * Answers picture requests from memory, then disk, then the network, and reports to each caller at
 * most once through its handlers. A fetch that misses in memory joins the running download of the
 * same URL or starts one, which passes through lookOnDisk(), startDownload(), downloaded() and
 * decode() as needed until complete() hands the outcome to its waiters. Disk work runs on one
 * queue, decoding on the global one. mutex_ guards the downloads_ table and each download's
 * waiters, task and abandoned flag. Queued steps hold the controller by shared pointer, so it
 * outlives work in flight.
 */
#include "Outside/Picturebox/ImageController.hpp"

#include "Outside/Picturebox/Detail/CachedPicture.hpp"
#include "Outside/Picturebox/Detail/DiskCache.hpp"
#include "Outside/Picturebox/Detail/Download.hpp"
#include "Outside/Picturebox/Detail/Log.hpp"
#include "Outside/Picturebox/Detail/MemoryCache.hpp"
#include "Outside/Picturebox/Detail/PendingFetch.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSessionDataTask.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace Picturebox {

namespace {

// A scheme is compared without regard to ASCII case, so "HTTPS" passes. A URL without a host fails
// even with the right scheme.
bool isDownloadable(const Foundation::URL& url) {
    const std::optional<std::string> scheme = url.scheme();
    if (!scheme || !url.host()) return false;
    std::string lower = *scheme;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return lower == "http" || lower == "https";
}

std::filesystem::path folderPath(const Foundation::URL& directory) {
    Base::precondition(directory.isFileURL(), "ImageController: the disk cache folder must be a file URL");
    return std::filesystem::path(directory.path());
}

// Stored in the disk record. A picture without a bitmap gives 0, which pictureSuits() then treats
// as too small for any positive target from another URL.
std::uint32_t pixelWidth(const UIKit::UIImage& image) {
    return image.cgImage() ? static_cast<std::uint32_t>(image.cgImage()->width()) : 0;
}

std::uint32_t pixelHeight(const UIKit::UIImage& image) {
    return image.cgImage() ? static_cast<std::uint32_t>(image.cgImage()->height()) : 0;
}

} // namespace

// The caller's handle holds the controller weakly, so keeping it does not prolong the controller's
// life; the locked pointer keeps it alive during the call.
void detail::PendingFetch::cancel() {
    // Work in flight keeps the controller alive, so once it is gone every fetch has ended.
    if (auto controller = controller_.lock()) controller->cancel(*this);
}

ImageController::ImageController(const Foundation::URL& diskCacheDirectory)
    : ImageController(diskCacheDirectory, Options{}) {}

// Without a session or callback queue in the options, the shared session and the main queue serve.
// The folder is not touched yet: DiskCache only stores its path until the first use.
ImageController::ImageController(const Foundation::URL& diskCacheDirectory, Options options)
    : session_(options.session ? std::move(options.session) : Foundation::URLSession::shared()),
      callbackQueue_(options.callbackQueue ? std::move(*options.callbackQueue) : Dispatch::DispatchQueue::main()),
      diskQueue_("Picturebox.ImageController.disk"),
      memory_(std::make_unique<detail::MemoryCache>(options.memoryCapacity)),
      disk_(std::make_unique<detail::DiskCache>(folderPath(diskCacheDirectory), options.diskCapacity)) {}

ImageController::~ImageController() = default;

// Looks in memory only, so a picture that is just on disk gives null. A hit also counts as a use.
UIKit::UIImageRef ImageController::cachedImage(const FetchableImage& image,
                                               const std::optional<FetchContext>& context) const {
    const std::optional<std::string> identifier = image.imageIdentifier();
    if (!identifier) return nullptr;
    return memory_->find(*identifier, image.imageURL(context).absoluteString(), context);
}

// Memory is cleared at once, the disk when its queue gets there. A load still running is left
// alone and stores its picture when it finishes.
void ImageController::removeCachedImage(const FetchableImage& image) {
    std::optional<std::string> identifier = image.imageIdentifier();
    if (!identifier) return;
    memory_->remove(*identifier);
    diskQueue_.async(
        [self = shared_from_this(), identifier = std::move(*identifier)] { self->disk_->remove(identifier); });
}

void ImageController::removeAllCachedImages() {
    memory_->removeAll();
    diskQueue_.async([self = shared_from_this()] { self->disk_->removeAll(); });
}

std::shared_ptr<ImageFetchTask> ImageController::fetch(const FetchableImage& image,
                                                       const std::optional<FetchContext>& context,
                                                       SuccessHandler success, FailureHandler failure) {
    // The queued steps call shared_from_this(), which throws without an owning shared_ptr.
    Base::precondition(!weak_from_this().expired(), "ImageController must be owned by a std::shared_ptr");
    std::optional<std::string> identifier = image.imageIdentifier();
    Foundation::URL url = image.imageURL(context);
    auto pending = std::make_shared<detail::PendingFetch>(
        weak_from_this(), url.absoluteString(), detail::PendingFetch::Handlers{std::move(success), std::move(failure)});

    if (!isDownloadable(url)) {
        // Even an outcome known at once goes through end() and the callback queue, so handlers are
        // not called directly from here.
        end(*pending, Outcome::failure(ImageControllerError::unsupportedURL(std::move(url))));
        return pending;
    }
    if (identifier) {
        // This first look spares a hit from taking mutex_; the one under the lock below settles
        // the matter.
        if (auto cached = memory_->find(*identifier, pending->key(), context)) {
            end(*pending, Outcome::success(std::move(cached)));
            return pending;
        }
    }

    std::shared_ptr<detail::Download> download;
    UIKit::UIImageRef cached;
    {
        std::lock_guard lock(mutex_);
        // The lookup and the emplace below share one lock, so two fetches of a URL cannot both
        // start a download. A fetch that joins is not weighed against its own context, since the
        // same URL suits any size.
        if (auto running = downloads_.find(pending->key()); running != downloads_.end()) {
            running->second->waiters.push_back(pending);
            return pending;
        }
        // A download that ended since the look above put its picture in memory before it left.
        if (identifier) cached = memory_->find(*identifier, pending->key(), context);
        if (!cached) {
            download = std::make_shared<detail::Download>(std::move(url), std::move(identifier), context);
            download->waiters.push_back(pending);
            downloads_.emplace(download->key, download);
        }
    }
    if (cached) {
        end(*pending, Outcome::success(std::move(cached)));
        return pending;
    }

    // A picture without an identifier is in neither cache, so it goes straight to the network.
    if (download->identifier) {
        diskQueue_.async([self = shared_from_this(), download] { self->lookOnDisk(download); });
    } else {
        startDownload(download);
    }
    return pending;
}

// Runs on the disk queue, and only for downloads that have an identifier. For an abandoned one
// complete() finds no waiters and merely tidies up.
void ImageController::lookOnDisk(const std::shared_ptr<detail::Download>& download) {
    if (isAbandoned(*download)) return complete(download, Outcome::failure(ImageControllerError::cancelled()));
    std::optional<detail::DiskCache::Record> record = disk_->read(*download->identifier);
    if (!record || !detail::pictureSuits(record->sourceURL, record->pixelWidth, record->pixelHeight, download->key,
                                         download->context)) {
        return startDownload(download);
    }
    Dispatch::DispatchQueue::global().async([self = shared_from_this(), download, record = std::move(*record)] {
        UIKit::UIImageRef image = UIKit::UIImage::fromData(record.bytes);
        if (!image) {
            // DiskCache may only be used from its queue, so the removal is sent back there. It is
            // queued before the new download starts and thus runs ahead of that download's write,
            // which it would otherwise delete.
            self->diskQueue_.async([self, identifier = *download->identifier] { self->disk_->remove(identifier); });
            return self->startDownload(download);
        }
        // Filed under the URL the picture came from, not the one asked for: a 400 by 400 picture
        // from another URL may answer a 100 by 100 request, and pictureSuits() must later compare
        // the true source.
        self->memory_->insert(*download->identifier, image, record.sourceURL);
        self->complete(download, Outcome::success(std::move(image)));
    });
}

void ImageController::startDownload(const std::shared_ptr<detail::Download>& download) {
    auto task = session_->dataTask(
        download->url, [self = shared_from_this(), download](std::optional<Foundation::Data> data,
                                                             std::shared_ptr<const Foundation::URLResponse> response,
                                                             Base::AnyError error) {
            self->downloaded(download, std::move(data), response, std::move(error));
        });
    {
        std::lock_guard lock(mutex_);
        // Setting the task and checking the flag under one lock leaves no gap for cancel(): either
        // it came first and the task is never resumed, or it comes later and finds the task to
        // cancel.
        if (download->abandoned) return;
        download->task = task;
    }
    task->resume();
}

void ImageController::downloaded(const std::shared_ptr<detail::Download>& download,
                                 std::optional<Foundation::Data> data,
                                 const std::shared_ptr<const Foundation::URLResponse>& response,
                                 Base::AnyError error) {
    if (error) {
        // The reason may name the host: private.
        detail::log().debug("Image download failed: %@", error->debugDescription());
        return complete(download, Outcome::failure(ImageControllerError::transportFailed(std::move(error))));
    }
    // A response that is missing or not HTTP has no status to judge, so it is reported as a bad
    // server response.
    const auto* http = dynamic_cast<const Foundation::HTTPURLResponse*>(response.get());
    if (!http) {
        return complete(download, Outcome::failure(ImageControllerError::transportFailed(Base::makeAnyError(
                                      Foundation::URLError(Foundation::URLError::Code::badServerResponse)))));
    }
    if (http->statusCode() < 200 || http->statusCode() > 299) {
        detail::log().debug("Image download answered %ld", http->statusCode());
        return complete(download, Outcome::failure(ImageControllerError::badStatus(http->statusCode())));
    }
    // Decoding is the slow part; the session's delegate queue stays free for other downloads.
    Dispatch::DispatchQueue::global().async(
        [self = shared_from_this(), download, data = data ? std::move(*data) : Foundation::Data()]() mutable {
            self->decode(download, std::move(data));
        });
}

void ImageController::decode(const std::shared_ptr<detail::Download>& download, Foundation::Data data) {
    UIKit::UIImageRef image = UIKit::UIImage::fromData(data);
    if (!image) return complete(download, Outcome::failure(ImageControllerError::undecodable()));
    if (!download->identifier) return complete(download, Outcome::success(std::move(image)));

    // Memory has to be filled before complete() takes the download out of the table. Otherwise a
    // fetch arriving in between would find neither and load the picture again.
    memory_->insert(*download->identifier, image, download->key);
    diskQueue_.async([self = shared_from_this(), download, image, data = std::move(data)]() mutable {
        detail::DiskCache::Record record{std::move(data), download->key, pixelWidth(*image), pixelHeight(*image)};
        // The result is not used: a picture that could not be saved still reaches its waiters.
        // They are told after the write, and fetches that come meanwhile find the picture in
        // memory or join.
        self->disk_->write(*download->identifier, record);
        self->complete(download, Outcome::success(image));
    });
}

void ImageController::complete(const std::shared_ptr<detail::Download>& download, const Outcome& outcome) {
    std::vector<std::shared_ptr<detail::PendingFetch>> waiters;
    {
        std::lock_guard lock(mutex_);
        // After a cancel, a newer download may hold the same key, so only this very one is erased.
        if (auto found = downloads_.find(download->key); found != downloads_.end() && found->second == download) {
            downloads_.erase(found);
        }
        // Taken out under the lock and ended outside it, so each waiter is handed over once and
        // mutex_ is free while the handlers are queued.
        waiters.swap(download->waiters);
        // The task's completion handler holds the download, so the download lets go of the task
        // once the load is over.
        download->task.reset();
    }
    for (const auto& waiter : waiters) end(*waiter, outcome);
}

// fetch.end() yields the handlers to the first caller only, so a cancel racing a finished load
// reports one outcome. An empty handler is skipped, but the fetch has ended all the same.
void ImageController::end(detail::PendingFetch& fetch, const Outcome& outcome) const {
    std::optional<detail::PendingFetch::Handlers> handlers = fetch.end();
    if (!handlers) return;
    if (outcome.isSuccess()) {
        if (!handlers->success) return;
        callbackQueue_.async([success = std::move(handlers->success), image = outcome.successValue()] {
            success(image, true);
        });
    } else {
        if (!handlers->failure) return;
        callbackQueue_.async([failure = std::move(handlers->failure), error = outcome.failureValue()] {
            failure(error);
        });
    }
}

// With two waiters, cancelling one leaves the load running for the other; cancelling both abandons
// it. Taking the entry out of the table lets a later fetch of the URL start anew instead of
// joining a dying load.
void ImageController::cancel(detail::PendingFetch& fetch) {
    if (fetch.hasEnded()) return;
    std::shared_ptr<Foundation::URLSessionDataTask> task;
    {
        std::lock_guard lock(mutex_);
        if (auto found = downloads_.find(fetch.key()); found != downloads_.end()) {
            detail::Download& download = *found->second;
            const auto removed =
                std::erase_if(download.waiters, [&](const auto& waiter) { return waiter.get() == &fetch; });
            // The key may lead to a newer download that never had this fetch; nothing was removed
            // then, and it must not be stopped.
            if (removed > 0 && download.waiters.empty()) {
                download.abandoned = true;
                // Null while the load is still at the disk stage. The abandoned flag then stops it
                // in lookOnDisk() or startDownload().
                task = std::move(download.task);
                downloads_.erase(found);
            }
        }
    }
    end(fetch, Outcome::failure(ImageControllerError::cancelled()));
    // Called outside the lock and after the fetch has ended; a completion that still arrives finds
    // no waiters.
    if (task) task->cancel();
}

// The answer can be out of date as soon as the lock is released, which is why startDownload()
// checks the flag again under its own lock.
bool ImageController::isAbandoned(const detail::Download& download) const {
    std::lock_guard lock(mutex_);
    return download.abandoned;
}

} // namespace Picturebox

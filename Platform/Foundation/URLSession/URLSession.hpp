#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/URLSession/URLRequest.hpp"
#include "Platform/Foundation/URLSession/URLSessionConfiguration.hpp"
#include "Platform/Foundation/URLSession/URLSessionDataTask.hpp"
#include "Platform/Foundation/URLSession/URLSessionDownloadTask.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace Foundation {

class URLSessionTransport;

// Makes HTTP and HTTPS tasks. Every session's transfers run on one worker thread (libcurl, one
// multi handle) that lives while transfers do; completion handlers run on the session's delegate
// queue, a serial queue. Owned by std::shared_ptr (std::make_shared<URLSession>(...)); tasks keep
// their session alive. Thread-safe.
class URLSession : public std::enable_shared_from_this<URLSession> {
public:
    // The process's session: default configuration, a delegate queue of its own.
    static const std::shared_ptr<URLSession>& shared();

    // Without a delegate queue the session makes a serial one.
    explicit URLSession(URLSessionConfiguration configuration = {},
                        std::optional<Dispatch::DispatchQueue> delegateQueue = std::nullopt);
    URLSession(const URLSession&) = delete;
    URLSession& operator=(const URLSession&) = delete;

    const URLSessionConfiguration& configuration() const { return configuration_; }
    const Dispatch::DispatchQueue& delegateQueue() const { return delegateQueue_; }

    // New suspended tasks; resume() starts them. A task made from a URL waits at most the
    // configuration's timeoutIntervalForRequest without progress.
    std::shared_ptr<URLSessionDataTask> dataTask(URLRequest request, URLSessionDataTask::CompletionHandler completion);
    std::shared_ptr<URLSessionDataTask> dataTask(const URL& url, URLSessionDataTask::CompletionHandler completion);
    std::shared_ptr<URLSessionDownloadTask> downloadTask(URLRequest request,
                                                         URLSessionDownloadTask::CompletionHandler completion);
    std::shared_ptr<URLSessionDownloadTask> downloadTask(const URL& url,
                                                         URLSessionDownloadTask::CompletionHandler completion);

    // What carries the requests of tasks resumed from now on; for test doubles
    // (Foundation::Testing::FakeURLSession). Returns the one it replaces; null restores libcurl.
    std::shared_ptr<URLSessionTransport> replaceTransport(std::shared_ptr<URLSessionTransport> transport);
    std::shared_ptr<URLSessionTransport> transport() const;

private:
    friend class URLSessionTask;
    std::uint64_t nextTaskIdentifier() { return nextTaskIdentifier_.fetch_add(1, std::memory_order_relaxed); }

    const URLSessionConfiguration configuration_;
    const Dispatch::DispatchQueue delegateQueue_;
    std::atomic<std::uint64_t> nextTaskIdentifier_{1};
    mutable std::mutex mutex_;
    std::shared_ptr<URLSessionTransport> transport_;
};

} // namespace Foundation

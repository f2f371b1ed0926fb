/*
 * Creates tasks for a session and chooses the transport that carries them. Each new task gets a
 * shared pointer to the session, so a session must itself be owned by a std::shared_ptr before it
 * can make one. An empty transport_ stands for the libcurl transport, which is looked up only when
 * asked for; mutex_ guards that pointer, while the configuration and the queue are const and need
 * no lock.
 */
#include "Platform/Foundation/URLSession/URLSession.hpp"

#include "Platform/Foundation/URLSession/URLSessionCurlTransport.hpp"

namespace Foundation {

const std::shared_ptr<URLSession>& URLSession::shared() {
    // Never destroyed: transfers may still be delivering while the process exits.
    static const auto* session = new std::shared_ptr<URLSession>(std::make_shared<URLSession>(
        URLSessionConfiguration{}, Dispatch::DispatchQueue("Foundation.URLSession.shared")));
    return *session;
}

URLSession::URLSession(URLSessionConfiguration configuration, std::optional<Dispatch::DispatchQueue> delegateQueue)
    : configuration_(std::move(configuration)),
      delegateQueue_(delegateQueue ? std::move(*delegateQueue)
                                   : Dispatch::DispatchQueue("Foundation.URLSession.delegate")) {}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(URLRequest request,
                                                         URLSessionDataTask::CompletionHandler completion) {
    // shared_from_this() throws std::bad_weak_ptr if no std::shared_ptr owns the session.
    return std::make_shared<URLSessionDataTask>(shared_from_this(), std::move(request), std::move(completion));
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(const URL& url,
                                                         URLSessionDataTask::CompletionHandler completion) {
    // Passes the session's limit on as the request's own: with 10 seconds configured, the request
    // gets 10 and not its default of 60.
    return dataTask(URLRequest(url, configuration_.timeoutIntervalForRequest), std::move(completion));
}

std::shared_ptr<URLSessionDownloadTask> URLSession::downloadTask(URLRequest request,
                                                                 URLSessionDownloadTask::CompletionHandler completion) {
    return std::make_shared<URLSessionDownloadTask>(shared_from_this(), std::move(request), std::move(completion));
}

std::shared_ptr<URLSessionDownloadTask> URLSession::downloadTask(const URL& url,
                                                                 URLSessionDownloadTask::CompletionHandler completion) {
    return downloadTask(URLRequest(url, configuration_.timeoutIntervalForRequest), std::move(completion));
}

std::shared_ptr<URLSessionTransport> URLSession::replaceTransport(std::shared_ptr<URLSessionTransport> transport) {
    std::lock_guard lock(mutex_);
    std::shared_ptr<URLSessionTransport> previous = std::move(transport_);
    transport_ = std::move(transport);
    // The caller gets a real transport even if none was set, so it can hand the result back later
    // to undo the replacement.
    if (!previous) previous = URLSessionCurlTransport::shared();
    return previous;
}

std::shared_ptr<URLSessionTransport> URLSession::transport() const {
    {
        std::lock_guard lock(mutex_);
        // Returns a copy made under the lock, so a replacement at the same moment cannot destroy
        // the transport the caller is about to use.
        if (transport_) return transport_;
    }
    return URLSessionCurlTransport::shared();
}

} // namespace Foundation

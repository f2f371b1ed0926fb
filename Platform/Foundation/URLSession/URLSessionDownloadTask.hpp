#pragma once

#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/URLSession/URLSessionTask.hpp"

#include <functional>

namespace Foundation {

// A task whose body is written to a new file in the temporary directory. The handler gets the
// file's URL and the response on success (an HTTP error status is a success), or only the error.
// The file is removed when the handler returns: a handler that wants it moves it away.
class URLSessionDownloadTask final : public URLSessionTask {
public:
    using CompletionHandler = std::function<void(std::optional<URL> location,
                                                 std::shared_ptr<const URLResponse> response, Base::AnyError error)>;

    // Made by URLSession::downloadTask.
    URLSessionDownloadTask(std::shared_ptr<URLSession> session, URLRequest request, CompletionHandler completion)
        : URLSessionTask(std::move(session), std::move(request), Kind::download), completion_(std::move(completion)) {}

private:
    void deliver(Outcome outcome) override;

    CompletionHandler completion_;
};

} // namespace Foundation

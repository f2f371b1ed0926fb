#pragma once

#include "Platform/Foundation/URLSession/URLSessionTask.hpp"

#include <functional>

namespace Foundation {

// A task whose body arrives in memory. The handler gets the body and the response on success
// (an HTTP error status is a success), or only the error.
class URLSessionDataTask final : public URLSessionTask {
public:
    using CompletionHandler = std::function<void(std::optional<Data> data, std::shared_ptr<const URLResponse> response,
                                                 Base::AnyError error)>;

    // Made by URLSession::dataTask.
    URLSessionDataTask(std::shared_ptr<URLSession> session, URLRequest request, CompletionHandler completion)
        : URLSessionTask(std::move(session), std::move(request), Kind::data), completion_(std::move(completion)) {}

private:
    void deliver(Outcome outcome) override;

    CompletionHandler completion_;
};

} // namespace Foundation

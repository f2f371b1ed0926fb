#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/URLSession/HTTPHeaderFields.hpp"
#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLRequest.hpp"
#include "Platform/Foundation/URLSession/URLSessionTask.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace Foundation {

// One request as a transport sees it: checked, with the session's extra header fields merged in,
// and the answer its task waits for. The first answer wins; an answer after another one or after
// the task was cancelled changes nothing and returns false. Thread-safe.
class URLSessionExchange {
public:
    // Made by the task when it is resumed. mergedHeaderFields: the request's fields with the
    // session's extra ones, absent when there are none to add. maximumBodyLength: 0 for none.
    URLSessionExchange(std::shared_ptr<URLSessionTask> task, std::optional<HTTPHeaderFields> mergedHeaderFields,
                       double requestTimeout, double resourceTimeout, std::int64_t maximumBodyLength = 0);

    // The task's request, as it was made (without the session's extra header fields).
    const URLRequest& request() const { return task_->originalRequest(); }
    // The request's URL (always present: an exchange is made only for http and https URLs).
    const URL& url() const { return *request().url; }
    // The fields to send: the request's, then the session's extra ones it does not set itself.
    const HTTPHeaderFields& headerFields() const {
        return mergedHeaderFields_ ? *mergedHeaderFields_ : request().allHTTPHeaderFields;
    }
    URLSessionTask::Kind kind() const { return task_->kind(); }
    // Seconds without progress, and in all, before the exchange fails with timedOut; 0: no limit.
    double requestTimeout() const { return requestTimeout_; }
    double resourceTimeout() const { return resourceTimeout_; }
    // Most bytes the body may have once decoded (the session's limit for the task's kind); 0: no
    // limit. A transport stops reading past it and fails the exchange with bodyTooLong().
    std::int64_t maximumBodyLength() const { return maximumBodyLength_; }
    // The error for a body longer than maximumBodyLength().
    URLError bodyTooLong() const;

    bool isCancelled() const { return task_->isCancelled(); }
    // Answered, failed or cancelled.
    bool isFinished() const;

    // A download task's body is written to a new file in the temporary directory. A body longer
    // than maximumBodyLength() fails the task instead.
    bool respond(std::shared_ptr<const HTTPURLResponse> response, Data body);
    // A response for the request's URL.
    bool respond(std::int64_t statusCode, HTTPHeaderFields headerFields = {}, Data body = {});
    // Download tasks only: the file becomes the task's; it is removed when the answer loses.
    bool respondWithFile(std::shared_ptr<const HTTPURLResponse> response, std::filesystem::path file);
    bool fail(URLError error);

    // A new, empty file in the temporary directory for a download body, opened for writing;
    // null when it cannot be made.
    static std::FILE* createDownloadFile(std::filesystem::path& path);

private:
    const std::shared_ptr<URLSessionTask> task_;
    const std::optional<HTTPHeaderFields> mergedHeaderFields_;
    const double requestTimeout_;
    const double resourceTimeout_;
    const std::int64_t maximumBodyLength_;
};

} // namespace Foundation

/*
 * Turns a transport's answer into the outcome of the task behind it. Answers end in the task's
 * finish, which takes the first and refuses the rest, so the exchange itself keeps no record of
 * having been answered. A data body travels in memory; a download body goes to a new file whose
 * path is put in the outcome, and a file whose answer is refused is removed here.
 */
#include "Platform/Foundation/URLSession/URLSessionExchange.hpp"

#include "Platform/Base/Assertions.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Foundation {

namespace fs = std::filesystem;

URLSessionExchange::URLSessionExchange(std::shared_ptr<URLSessionTask> task,
                                       std::optional<HTTPHeaderFields> mergedHeaderFields, double requestTimeout,
                                       double resourceTimeout, std::int64_t maximumBodyLength)
    : task_(std::move(task)), mergedHeaderFields_(std::move(mergedHeaderFields)), requestTimeout_(requestTimeout),
      resourceTimeout_(resourceTimeout), maximumBodyLength_(std::max<std::int64_t>(maximumBodyLength, 0)) {}

URLError URLSessionExchange::bodyTooLong() const {
    return URLError(URLError::Code::dataLengthExceedsMaximum, url(),
                    "the body is longer than the session's limit of " + std::to_string(maximumBodyLength_) + " bytes");
}

bool URLSessionExchange::isFinished() const {
    std::lock_guard lock(task_->mutex_);
    return task_->claimed_;
}

bool URLSessionExchange::respond(std::shared_ptr<const HTTPURLResponse> response, Data body) {
    // A body of exactly the limit passes: with a limit of 10, 10 bytes are accepted and 11 fail.
    // The test for a positive limit is needed because 0 means none.
    if (maximumBodyLength_ > 0 && body.count() > static_cast<std::uint64_t>(maximumBodyLength_)) return fail(bodyTooLong());
    if (kind() == URLSessionTask::Kind::data) {
        URLSessionTask::Outcome outcome;
        outcome.response = std::move(response);
        outcome.body = std::move(body);
        return task_->finish(std::move(outcome));
    }
    // Spares creating a file for an answer already lost. The task can still be claimed after this
    // check, so respondWithFile leaves the final decision to finish.
    if (isFinished()) return false;
    fs::path path;
    std::FILE* file = createDownloadFile(path);
    if (!file) return fail(URLError(URLError::Code::cannotCreateFile, url(), std::strerror(errno)));
    bool written = body.isEmpty() || std::fwrite(body.data(), 1, body.count(), file) == body.count();
    // fclose stands first in the condition so the stream is closed even after a short write. It
    // also flushes, so a full disk may show only here.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::error_code ignored;
        fs::remove(path, ignored);
        return fail(URLError(URLError::Code::cannotWriteToFile, url()));
    }
    return respondWithFile(std::move(response), std::move(path));
}

bool URLSessionExchange::respond(std::int64_t statusCode, HTTPHeaderFields headerFields, Data body) {
    auto response = std::make_shared<const HTTPURLResponse>(url(), statusCode, std::move(headerFields));
    return respond(std::move(response), std::move(body));
}

bool URLSessionExchange::respondWithFile(std::shared_ptr<const HTTPURLResponse> response, fs::path file) {
    Base::precondition(kind() == URLSessionTask::Kind::download, "respondWithFile answers download tasks only");
    URLSessionTask::Outcome outcome;
    outcome.response = std::move(response);
    // Copied, not moved, because the path is needed below to remove the file when finish refuses
    // the outcome.
    outcome.file = file;
    if (task_->finish(std::move(outcome))) return true;
    std::error_code ignored;
    fs::remove(file, ignored);
    return false;
}

bool URLSessionExchange::fail(URLError error) {
    URLSessionTask::Outcome outcome;
    outcome.error = Base::makeAnyError(std::move(error));
    return task_->finish(std::move(outcome));
}

std::FILE* URLSessionExchange::createDownloadFile(fs::path& path) {
    std::error_code error;
    fs::path directory = fs::temp_directory_path(error);
    if (error) {
        errno = error.value();
        return nullptr;
    }
    // The process id in the name tells whose leftovers a file is.
    std::string pattern = (directory / ("tessel-download-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkostemp replaces the X's in pattern with the name it created, so pattern is the real path
    // from here on.
    int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file) {
        // close and unlink may overwrite errno, which respond reads for its error text.
        int saved = errno;
        ::close(descriptor);
        ::unlink(pattern.c_str());
        errno = saved;
        return nullptr;
    }
    path = pattern;
    return file;
}

} // namespace Foundation

#include "Platform/Foundation/URLSession/URLSessionDownloadTask.hpp"

#include <system_error>

namespace Foundation {

void URLSessionDownloadTask::deliver(Outcome outcome) {
    CompletionHandler completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) {
        if (outcome.error || !outcome.file) {
            completion(std::nullopt, nullptr, std::move(outcome.error));
        } else {
            completion(URL::fileURLWithPath(outcome.file->string()), std::move(outcome.response), nullptr);
        }
    }
    // The file was the handler's to move; what is left is not kept.
    if (outcome.file) {
        std::error_code ignored;
        std::filesystem::remove(*outcome.file, ignored);
    }
}

} // namespace Foundation

#pragma once

#include "Platform/Foundation/URLSession/URLSessionTask.hpp"

#include <memory>

namespace MediaCloud {

// The handle of an upload in flight. Dropping it does not stop the upload; cancel() does, and the
// upload then completes with a transport error (unless it had already completed).
class UploadRequest {
public:
    explicit UploadRequest(std::shared_ptr<Foundation::URLSessionTask> task) : task_(std::move(task)) {}
    UploadRequest(const UploadRequest&) = delete;
    UploadRequest& operator=(const UploadRequest&) = delete;

    void cancel() {
        if (task_) task_->cancel();
    }

private:
    const std::shared_ptr<Foundation::URLSessionTask> task_;
};

} // namespace MediaCloud

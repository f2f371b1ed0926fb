#pragma once

#include "Outside/Endpointry/Request.hpp"
#include "Platform/Foundation/URLSession/URLSessionDataTask.hpp"

#include <memory>

namespace Endpointry::detail {

// The handle of a request TesselAPI sent: cancelling cancels the URL session's task. The task keeps
// itself alive while it runs, so the handle may be dropped.
class SessionRequest final : public Request {
public:
    explicit SessionRequest(std::shared_ptr<Foundation::URLSessionDataTask> task) : task_(std::move(task)) {}

    void cancel() override { task_->cancel(); }
    const std::shared_ptr<Foundation::URLSessionDataTask>& task() const { return task_; }

private:
    std::shared_ptr<Foundation::URLSessionDataTask> task_;
};

} // namespace Endpointry::detail

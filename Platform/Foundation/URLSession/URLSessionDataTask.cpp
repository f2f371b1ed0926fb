/*
 * Hands a finished load to its handler, moved out of completion_ first so the task stops holding
 * the handler's captures once deliver returns.
 */
#include "Platform/Foundation/URLSession/URLSessionDataTask.hpp"

namespace Foundation {

void URLSessionDataTask::deliver(Outcome outcome) {
    CompletionHandler completion = std::move(completion_);
    completion_ = nullptr;
    if (!completion) return;
    if (outcome.error) {
        completion(std::nullopt, nullptr, std::move(outcome.error));
    } else {
        completion(std::move(outcome.body), std::move(outcome.response), nullptr);
    }
}

} // namespace Foundation

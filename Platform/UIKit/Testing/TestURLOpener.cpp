/*
 * Records each request under a mutex and answers it from preset values or, for held opens, later
 * from a list. Callbacks run outside the lock, so one may call the opener again without deadlock.
 */
#include "Platform/UIKit/Testing/TestURLOpener.hpp"

namespace UIKit::Testing {

std::optional<bool> TestURLOpener::canOpen(const Foundation::URL& url) {
    const std::lock_guard lock(mutex_);
    canOpenRequests_.push_back(url);
    return canOpenAnswer;
}

void TestURLOpener::open(const Foundation::URL& url, const UIApplicationOpenExternalURLOptions& options, Answer answer) {
    std::optional<bool> opened;
    {
        const std::lock_guard lock(mutex_);
        openRequests_.push_back({url, options});
        if (holdsAnswers) {
            // A held answer takes its value from answerPending(), not from openAnswer.
            pending_.push_back(std::move(answer));
            return;
        }
        opened = openAnswer;
    }
    if (answer) answer(opened);
}

std::vector<Foundation::URL> TestURLOpener::canOpenRequests() const {
    const std::lock_guard lock(mutex_);
    return canOpenRequests_;
}

std::vector<TestURLOpener::OpenRequest> TestURLOpener::openRequests() const {
    const std::lock_guard lock(mutex_);
    return openRequests_;
}

void TestURLOpener::answerPending(std::optional<bool> opened) {
    std::vector<Answer> answers;
    {
        const std::lock_guard lock(mutex_);
        // Swapping empties the list first, so an open held during these callbacks waits for the
        // next call.
        answers.swap(pending_);
    }
    for (const auto& answer : answers) {
        if (answer) answer(opened);
    }
}

void TestURLOpener::dropPending() {
    // Declared outside the locked block, so the dropped callbacks and their captures are destroyed
    // after the mutex is released.
    std::vector<Answer> answers;
    {
        const std::lock_guard lock(mutex_);
        answers.swap(pending_);
    }
}

} // namespace UIKit::Testing

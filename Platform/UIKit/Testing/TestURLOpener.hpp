#pragma once

#include "Platform/UIKit/Application/ApplicationURLOpener.hpp"

#include <mutex>
#include <optional>
#include <vector>

namespace UIKit::Testing {

// An opener whose answers the test sets (absent, the default, is no answer) and that keeps what
// it was asked, in order. Open answers at once, on the calling thread, unless holdsAnswers is on;
// then answerPending() gives the held answers.
class TestURLOpener : public ApplicationURLOpener {
public:
    struct OpenRequest {
        Foundation::URL url;
        UIApplicationOpenExternalURLOptions options;
    };

    std::optional<bool> canOpenAnswer;
    std::optional<bool> openAnswer;
    bool holdsAnswers = false;

    std::optional<bool> canOpen(const Foundation::URL& url) override;
    void open(const Foundation::URL& url, const UIApplicationOpenExternalURLOptions& options, Answer answer) override;

    std::vector<Foundation::URL> canOpenRequests() const;
    std::vector<OpenRequest> openRequests() const;
    // Calls the held answers with `opened`, oldest first.
    void answerPending(std::optional<bool> opened);
    // Drops the held answers uncalled.
    void dropPending();

private:
    mutable std::mutex mutex_;
    std::vector<Foundation::URL> canOpenRequests_;
    std::vector<OpenRequest> openRequests_;
    std::vector<Answer> pending_;
};

} // namespace UIKit::Testing

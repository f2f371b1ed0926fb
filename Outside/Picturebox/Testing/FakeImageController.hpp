#pragma once

#include "Outside/Picturebox/ImageControllerProtocol.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Picturebox::Testing {

// An image controller for tests: it records every fetch and lets the test answer each one later,
// from any thread, in any order. Answers run the handlers at once on the answering thread;
// cancel() ends a fetch with `cancelled` the same way. Success reports without the final flag
// may be sent before the end, as a loader may do; ending a fetch twice is a test error
// (precondition), and so is an index that no fetch has. cachedImage() answers from pictures the
// test sets by identifier.
class FakeImageController final : public ImageControllerProtocol {
public:
    // What one fetch asked for: the image's answers at the time of the call.
    struct Fetch {
        std::optional<std::string> imageIdentifier;
        Foundation::URL imageURL;
        std::optional<FetchContext> context;
        bool hasEnded = false;
        bool wasCancelled = false;
    };

    // Called with each new fetch's index on the fetching thread, after it is recorded; it may
    // answer at once (the handlers then run inside fetch(), unlike the real controller).
    using Responder = std::function<void(FakeImageController& controller, std::size_t index)>;

    FakeImageController() = default;
    FakeImageController(const FakeImageController&) = delete;
    FakeImageController& operator=(const FakeImageController&) = delete;

    void setResponder(Responder responder);

    // The fetches so far, in call order.
    std::vector<Fetch> fetches() const;
    Fetch fetch(std::size_t index) const;
    std::size_t count() const;

    // Reports the picture; with isFinal the fetch ends.
    void succeed(std::size_t index, UIKit::UIImageRef image, bool isFinal = true);
    void fail(std::size_t index, ImageControllerError error);

    void setCachedImage(const std::string& identifier, UIKit::UIImageRef image);
    // The identifiers passed to removeCachedImage, and how often removeAllCachedImages ran.
    std::vector<std::string> removedIdentifiers() const;
    std::size_t removeAllCount() const;

    UIKit::UIImageRef cachedImage(const FetchableImage& image,
                                  const std::optional<FetchContext>& context) const override;
    void removeCachedImage(const FetchableImage& image) override;
    void removeAllCachedImages() override;
    std::shared_ptr<ImageFetchTask> fetch(const FetchableImage& image, const std::optional<FetchContext>& context,
                                          SuccessHandler success, FailureHandler failure) override;

private:
    class Task;
    struct Entry {
        Fetch fetch;
        SuccessHandler success;
        FailureHandler failure;
    };

    void cancel(std::size_t index);
    // Marks the fetch ended (when `ends`) and returns its handlers; absent (after a precondition
    // failure) when there is no such fetch or it has ended.
    std::optional<Entry> handlersFor(std::size_t index, bool ends, bool cancelled);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Responder responder_;
    std::map<std::string, UIKit::UIImageRef, std::less<>> cached_;
    std::vector<std::string> removed_;
    std::size_t removeAllCount_ = 0;
    // What the tasks hold weakly, so that a task outliving the fake does nothing.
    const std::shared_ptr<FakeImageController*> self_ = std::make_shared<FakeImageController*>(this);
};

} // namespace Picturebox::Testing

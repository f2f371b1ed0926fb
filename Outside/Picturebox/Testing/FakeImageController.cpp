/*
 * Keeps one entry per fetch in a vector and uses its position as the fetch's index; entries are
 * not erased, so an index stays good for the fake's whole life. Answers from succeed(), fail() and
 * a task's cancel() go through handlersFor(), which checks the entry, marks the end and gives out
 * the handlers under the mutex. Handlers and responder are then called with the mutex released,
 * because it is not recursive and they may call back into the fake.
 */
#include "Outside/Picturebox/Testing/FakeImageController.hpp"

#include "Platform/Base/Assertions.hpp"

namespace Picturebox::Testing {

class FakeImageController::Task final : public ImageFetchTask {
public:
    Task(std::weak_ptr<FakeImageController*> controller, std::size_t index)
        : controller_(std::move(controller)), index_(index) {}
    void cancel() override;

private:
    // Watches the fake's self_ cell, since the fake itself need not be owned by a shared_ptr. The
    // cell goes with the fake, and from then on lock() gives null.
    std::weak_ptr<FakeImageController*> controller_;
    std::size_t index_;
};

void FakeImageController::Task::cancel() {
    if (auto controller = controller_.lock()) (*controller)->cancel(index_);
}

void FakeImageController::setResponder(Responder responder) {
    std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
}

std::vector<FakeImageController::Fetch> FakeImageController::fetches() const {
    std::lock_guard lock(mutex_);
    std::vector<Fetch> result;
    result.reserve(entries_.size());
    for (const Entry& entry : entries_) result.push_back(entry.fetch);
    return result;
}

FakeImageController::Fetch FakeImageController::fetch(std::size_t index) const {
    std::lock_guard lock(mutex_);
    if (index >= entries_.size()) Base::fatalError("FakeImageController: no fetch with that index");
    return entries_[index].fetch;
}

std::size_t FakeImageController::count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void FakeImageController::succeed(std::size_t index, UIKit::UIImageRef image, bool isFinal) {
    std::optional<Entry> entry = handlersFor(index, isFinal, false);
    // A fetch made without a success handler still ends here; only the call is skipped.
    if (entry && entry->success) entry->success(std::move(image), isFinal);
}

void FakeImageController::fail(std::size_t index, ImageControllerError error) {
    std::optional<Entry> entry = handlersFor(index, true, false);
    if (entry && entry->failure) entry->failure(std::move(error));
}

void FakeImageController::cancel(std::size_t index) {
    {
        std::lock_guard lock(mutex_);
        // Cancelling an ended fetch is allowed, but handlersFor() would report it as a
        // precondition failure, so this case has to leave first.
        if (entries_[index].fetch.hasEnded) return;
    }
    std::optional<Entry> entry = handlersFor(index, true, true);
    if (entry && entry->failure) entry->failure(ImageControllerError::cancelled());
}

std::optional<FakeImageController::Entry> FakeImageController::handlersFor(std::size_t index, bool ends,
                                                                           bool cancelled) {
    std::lock_guard lock(mutex_);
    if (index >= entries_.size()) {
        Base::preconditionFailure("FakeImageController: no fetch with that index");
        // preconditionFailure() can return, as it does while a test records assertions, so the bad
        // index must not reach entries_.
        return std::nullopt;
    }
    Entry& entry = entries_[index];
    if (entry.fetch.hasEnded) {
        Base::preconditionFailure("FakeImageController: the fetch has already ended");
        return std::nullopt;
    }
    // A report that is not final copies the success handler, because the entry needs it again for
    // the next report. The failure handler stays behind, as such a report cannot fail.
    if (!ends) return Entry{entry.fetch, entry.success, nullptr};
    entry.fetch.hasEnded = true;
    entry.fetch.wasCancelled = cancelled;
    Entry handlers{entry.fetch, std::move(entry.success), std::move(entry.failure)};
    // A moved-from std::function has an unspecified value; null makes sure that the entry no
    // longer holds what the handlers captured.
    entry.success = nullptr;
    entry.failure = nullptr;
    return handlers;
}

void FakeImageController::setCachedImage(const std::string& identifier, UIKit::UIImageRef image) {
    std::lock_guard lock(mutex_);
    // A null picture takes the identifier out, so the map never holds a null entry.
    if (image) {
        cached_[identifier] = std::move(image);
    } else {
        cached_.erase(identifier);
    }
}

std::vector<std::string> FakeImageController::removedIdentifiers() const {
    std::lock_guard lock(mutex_);
    return removed_;
}

std::size_t FakeImageController::removeAllCount() const {
    std::lock_guard lock(mutex_);
    return removeAllCount_;
}

UIKit::UIImageRef FakeImageController::cachedImage(const FetchableImage& image,
                                                   const std::optional<FetchContext>&) const {
    // The context plays no part: the picture set for an identifier answers for every size.
    const std::optional<std::string> identifier = image.imageIdentifier();
    if (!identifier) return nullptr;
    std::lock_guard lock(mutex_);
    auto found = cached_.find(*identifier);
    return found == cached_.end() ? nullptr : found->second;
}

void FakeImageController::removeCachedImage(const FetchableImage& image) {
    std::optional<std::string> identifier = image.imageIdentifier();
    if (!identifier) return;
    std::lock_guard lock(mutex_);
    cached_.erase(*identifier);
    // Recorded even when nothing was cached, and once per call, so repeated removals show up as
    // repeated identifiers. The move comes last because erase() still needs the text.
    removed_.push_back(std::move(*identifier));
}

void FakeImageController::removeAllCachedImages() {
    std::lock_guard lock(mutex_);
    cached_.clear();
    ++removeAllCount_;
}

std::shared_ptr<ImageFetchTask> FakeImageController::fetch(const FetchableImage& image,
                                                           const std::optional<FetchContext>& context,
                                                           SuccessHandler success, FailureHandler failure) {
    Fetch record{image.imageIdentifier(), image.imageURL(context), context, false, false};
    std::size_t index = 0;
    Responder responder;
    {
        std::lock_guard lock(mutex_);
        index = entries_.size();
        entries_.push_back(Entry{std::move(record), std::move(success), std::move(failure)});
        // A copy, so that setResponder() on another thread cannot replace the function while it
        // runs.
        responder = responder_;
    }
    auto task = std::make_shared<Task>(self_, index);
    // Runs before the caller has the task. If it ends the fetch, the returned task's cancel()
    // finds the fetch ended and does nothing.
    if (responder) responder(*this, index);
    return task;
}

} // namespace Picturebox::Testing

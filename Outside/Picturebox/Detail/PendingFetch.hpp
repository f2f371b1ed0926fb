#pragma once

#include "Outside/Picturebox/ImageControllerProtocol.hpp"
#include "Outside/Picturebox/ImageFetchTask.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Picturebox {
class ImageController;
}

namespace Picturebox::detail {

// One caller's fetch: its handlers and whether it has ended. Whoever ends it first (the load,
// a failure, cancel()) takes the handlers; everyone else finds it ended.
class PendingFetch final : public ImageFetchTask {
public:
    struct Handlers {
        ImageControllerProtocol::SuccessHandler success;
        ImageControllerProtocol::FailureHandler failure;
    };

    PendingFetch(std::weak_ptr<ImageController> controller, std::string key, Handlers handlers)
        : controller_(std::move(controller)), key_(std::move(key)), handlers_(std::move(handlers)) {}

    // The download it waits for: the URL's text.
    const std::string& key() const { return key_; }

    // The handlers, to the one caller that ends the fetch; nullopt to every later one.
    std::optional<Handlers> end() {
        if (ended_.exchange(true, std::memory_order_acq_rel)) return std::nullopt;
        return std::move(handlers_);
    }
    bool hasEnded() const { return ended_.load(std::memory_order_acquire); }

    void cancel() override;

private:
    const std::weak_ptr<ImageController> controller_;
    const std::string key_;
    Handlers handlers_;  // read only by the caller that won end()
    std::atomic<bool> ended_{false};
};

} // namespace Picturebox::detail

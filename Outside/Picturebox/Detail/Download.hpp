#pragma once

#include "Outside/Picturebox/FetchContext.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/URLSession/URLSessionDataTask.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Picturebox::detail {

class PendingFetch;

// One load of one URL, shared by every fetch of that URL that comes while it runs. Its fields
// after `context` are guarded by the controller's lock.
struct Download {
    Download(Foundation::URL url_, std::optional<std::string> identifier_, std::optional<FetchContext> context_)
        : url(std::move(url_)), key(url.absoluteString()), identifier(std::move(identifier_)),
          context(std::move(context_)) {}

    Foundation::URL url;
    std::string key;  // url's text
    std::optional<std::string> identifier;
    std::optional<FetchContext> context;  // of the fetch that started it

    std::vector<std::shared_ptr<PendingFetch>> waiters;
    std::shared_ptr<Foundation::URLSessionDataTask> task;
    // Every waiter was cancelled: the load stops where it can.
    bool abandoned = false;
};

} // namespace Picturebox::detail

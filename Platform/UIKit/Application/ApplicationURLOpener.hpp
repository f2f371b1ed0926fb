#pragma once

#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/UIKit/Application/UIApplicationOpenExternalURLOptionsKey.hpp"

#include <functional>
#include <optional>

namespace UIKit {

// What UIApplication opens URLs through: the desktop's opener by default, a test's double in
// tests. An answer of nothing (absent) is read as false.
class ApplicationURLOpener {
public:
    // Called at most once, on any thread. Dropping it uncalled counts as the answer false.
    using Answer = std::function<void(std::optional<bool> opened)>;

    virtual ~ApplicationURLOpener() = default;

    // Whether something would open the URL.
    virtual std::optional<bool> canOpen(const Foundation::URL& url) = 0;
    // Starts opening the URL and answers whether it opened.
    virtual void open(const Foundation::URL& url, const UIApplicationOpenExternalURLOptions& options, Answer answer) = 0;
};

} // namespace UIKit

#pragma once

#include "Platform/UIKit/Application/ApplicationURLOpener.hpp"

#include <optional>
#include <string>

namespace UIKit {

// The default opener: hands an absolute URL to the desktop's `xdg-open`, found on PATH (absolute
// entries only, read at each call), as one argument of a program started without a shell, so no
// character of the URL is ever interpreted. Answers false when there is no such program, the URL
// has no scheme, or the program fails; otherwise its exit status decides.
class XdgOpenURLOpener : public ApplicationURLOpener {
public:
    XdgOpenURLOpener() = default;

    std::optional<bool> canOpen(const Foundation::URL& url) override;
    void open(const Foundation::URL& url, const UIApplicationOpenExternalURLOptions& options, Answer answer) override;

    // The program's path on PATH now, if any.
    static std::optional<std::string> programPath();
};

} // namespace UIKit

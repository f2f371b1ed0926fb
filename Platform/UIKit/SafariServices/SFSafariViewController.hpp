#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

namespace SafariServices {

// The in-app browser. For now only its rule for the URLs it takes; the controller comes with the
// view-controller layer.
class SFSafariViewController {
public:
    SFSafariViewController() = delete;

    // Web pages only: the scheme is http or https, in any letter case (schemes are
    // case-insensitive); anything else, or no scheme, is refused.
    static bool canOpenURL(const Foundation::URL& url);
};

} // namespace SafariServices

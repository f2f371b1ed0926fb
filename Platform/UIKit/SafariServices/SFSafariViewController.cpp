/*
 * Decides which URLs the in-app browser accepts by lowercasing the scheme and comparing it whole,
 * so "HTTPS" passes and "httpx" does not.
 */
#include "Platform/UIKit/SafariServices/SFSafariViewController.hpp"

#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <optional>
#include <string>

namespace SafariServices {

bool SFSafariViewController::canOpenURL(const Foundation::URL& url) {
    const std::optional<std::string> scheme = url.scheme();
    if (!scheme) return false;
    const std::string lower = Foundation::lowercased(*scheme);
    return lower == "http" || lower == "https";
}

} // namespace SafariServices

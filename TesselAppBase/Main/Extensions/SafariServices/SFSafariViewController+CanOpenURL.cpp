/*
 * Screens links by scheme, because SFSafariViewController raises an exception for anything but
 * http and https.
 */
#include "TesselAppBase/Main/Extensions/SafariServices/SFSafariViewController+CanOpenURL.hpp"

namespace TesselAppBase::SFSafariViewController {

bool canOpenURL(const Foundation::URL& url) {
    const auto scheme = url.scheme();
    return scheme && (*scheme == "http" || *scheme == "https");
}

} // namespace TesselAppBase::SFSafariViewController

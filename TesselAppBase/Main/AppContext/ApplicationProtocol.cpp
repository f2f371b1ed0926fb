/*
 * Builds the two shared opening shortcuts on a conformer's canOpenURL and three-argument open.
 */
#include "TesselAppBase/Main/AppContext/ApplicationProtocol.hpp"

#include "TesselAppBase/Main/Extensions/Foundation/URL+Utils.hpp"

#include <optional>
#include <utility>

namespace TesselAppBase {

void ApplicationProtocol::open(const Foundation::URL& url, OpenCompletion completionHandler) {
    open(url, UIKit::UIApplicationOpenExternalURLOptions{}, std::move(completionHandler));
}

void ApplicationProtocol::openLink(std::string_view link) {
    const std::optional<Foundation::URL> url = makeURL(link);
    // The order matters: url is dereferenced only once it is known to hold a value.
    if (!url || !canOpenURL(*url)) return;
    open(*url, OpenCompletion{});
}

} // namespace TesselAppBase

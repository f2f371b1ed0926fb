/*
 * Replaces only the hostname of a matching request; a rule without a condition matches none.
 */
#include "Outside/Endpointry/APIHostnameRewriter.hpp"

namespace Endpointry {

void APIHostnameRewriter::willSend(HttpRequest& request) const {
    if (!isEnabled_ || !rule_.condition || !rule_.condition(request)) return;
    request.hostname = rule_.destinationHostname;
}

} // namespace Endpointry

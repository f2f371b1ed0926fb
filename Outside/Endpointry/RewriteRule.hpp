#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"

#include <functional>
#include <string>

namespace Endpointry {

// Which requests go to another host: those for which the condition holds.
struct RewriteRule {
    std::function<bool(const HttpRequest&)> condition;
    std::string destinationHostname{};
};

} // namespace Endpointry

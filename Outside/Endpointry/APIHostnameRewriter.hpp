#pragma once

#include "Outside/Endpointry/HttpClientProxyDelegate.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/RewriteRule.hpp"

namespace Endpointry {

// A middleware that, while enabled, sends every request its rule matches to the rule's host.
class APIHostnameRewriter final : public HttpClientProxyDelegate {
public:
    using RewriteRule = Endpointry::RewriteRule;

    APIHostnameRewriter(bool isEnabled, RewriteRule rule) : isEnabled_(isEnabled), rule_(std::move(rule)) {}

    bool isEnabled() const { return isEnabled_; }
    const RewriteRule& rule() const { return rule_; }

    void willSend(HttpRequest& request) const override;

private:
    bool isEnabled_;
    RewriteRule rule_;
};

} // namespace Endpointry

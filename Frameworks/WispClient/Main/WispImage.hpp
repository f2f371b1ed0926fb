#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>
#include <utility>

namespace WispClient {

// One image on the CDN: every rendition URL starts with its prefix and carries its query.
class WispImage {
public:
    WispImage(std::optional<std::string> id, Foundation::URL urlPrefix, std::optional<std::string> urlQuery)
        : id_(std::move(id)), urlPrefix_(std::move(urlPrefix)), urlQuery_(std::move(urlQuery)) {}

    // Carried for callers; never part of a URL.
    const std::optional<std::string>& id() const { return id_; }
    const Foundation::URL& urlPrefix() const { return urlPrefix_; }
    // Not percent-encoded; the URL builder encodes it.
    const std::optional<std::string>& urlQuery() const { return urlQuery_; }

    friend bool operator==(const WispImage&, const WispImage&) = default;

private:
    std::optional<std::string> id_;
    Foundation::URL urlPrefix_;
    std::optional<std::string> urlQuery_;
};

} // namespace WispClient

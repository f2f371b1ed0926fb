/*
 * Builds delivery addresses and hands out uploaders for one account. An uploader receives the
 * client's configuration and session, while an address is plain string work that sends nothing.
 * The address grows from left to right, and each part the caller or the configuration supplies as
 * text goes through one escaping helper, whose failure abandons the whole address.
 */
#include "Outside/MediaCloud/Client.hpp"

#include "Platform/Foundation/URLs/PercentEncoding.hpp"

namespace MediaCloud {

namespace {

constexpr std::string_view deliveryHost = "res.cloudinary.com";

// False when the text is not UTF-8.
bool appendEncoded(std::string& out, std::string_view text, const Foundation::PercentEncoding& allowed) {
    auto encoded = Foundation::addingPercentEncoding(text, allowed);
    if (!encoded) return false;
    out += *encoded;
    return true;
}

} // namespace

Client::Client(Configuration configuration, std::shared_ptr<Foundation::URLSession> session)
    : configuration_(std::move(configuration)), session_(session ? std::move(session) : Foundation::URLSession::shared()) {}

std::shared_ptr<Uploader> Client::createUploader() const { return std::make_shared<Uploader>(configuration_, session_); }

std::optional<std::string> Client::deliveryURL(std::string_view publicId, ResourceType resourceType,
                                               const Transformation& transformation, std::string_view format) const {
    if (publicId.empty() || configuration_.cloudName.empty()) return std::nullopt;
    // A public identifier may name folders; its slashes stay, everything else unsafe is escaped.
    static constexpr auto publicIdAllowed = Foundation::PercentEncoding::unreserved().adding("/");
    // Slashes are escaped here, so a cloud name, transformation or format cannot add a path
    // segment of its own.
    static constexpr auto segmentAllowed = Foundation::PercentEncoding::unreserved();

    std::string url = configuration_.secure ? "https://" : "http://";
    url += deliveryHost;
    url += '/';
    if (!appendEncoded(url, configuration_.cloudName, segmentAllowed)) return std::nullopt;
    url += '/';
    url += resourceType.rawValue();
    url += "/upload/";
    // Without a transformation its slash is left out too, giving "upload/abc" and not
    // "upload//abc".
    if (const std::string segment = transformation.asString(); !segment.empty()) {
        if (!appendEncoded(url, segment, segmentAllowed)) return std::nullopt;
        url += '/';
    }
    // "a b?c#d" becomes "a%20b%3Fc%23d"; left bare, the question mark would start a query.
    if (!appendEncoded(url, publicId, publicIdAllowed)) return std::nullopt;
    if (!format.empty()) {
        url += '.';
        if (!appendEncoded(url, format, segmentAllowed)) return std::nullopt;
    }
    return url;
}

} // namespace MediaCloud

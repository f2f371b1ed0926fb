#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Foundation {

// What a server answered, apart from the body. Immutable; shared by std::shared_ptr<const>.
class URLResponse {
public:
    URLResponse(std::optional<URL> url, std::optional<std::string> mimeType, std::int64_t expectedContentLength,
                std::optional<std::string> textEncodingName)
        : url_(std::move(url)), mimeType_(std::move(mimeType)), expectedContentLength_(expectedContentLength),
          textEncodingName_(std::move(textEncodingName)) {}
    virtual ~URLResponse() = default;

    // The URL of the answer: the last one when redirects were followed.
    const std::optional<URL>& url() const { return url_; }
    // The media type, lower-cased, without parameters ("text/html").
    const std::optional<std::string>& mimeType() const { return mimeType_; }
    // The length the server announced, -1 when it announced none.
    std::int64_t expectedContentLength() const { return expectedContentLength_; }
    // The charset parameter of the media type, lower-cased ("utf-8").
    const std::optional<std::string>& textEncodingName() const { return textEncodingName_; }

protected:
    URLResponse(const URLResponse&) = default;

private:
    std::optional<URL> url_;
    std::optional<std::string> mimeType_;
    std::int64_t expectedContentLength_;
    std::optional<std::string> textEncodingName_;
};

} // namespace Foundation

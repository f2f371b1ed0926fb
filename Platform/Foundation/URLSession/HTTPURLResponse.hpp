#pragma once

#include "Platform/Foundation/URLSession/HTTPHeaderFields.hpp"
#include "Platform/Foundation/URLSession/URLResponse.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// An HTTP answer: its status code and header fields. The media type, its charset and the
// expected length are read from the Content-Type and Content-Length fields.
class HTTPURLResponse final : public URLResponse {
public:
    HTTPURLResponse(URL url, std::int64_t statusCode, HTTPHeaderFields headerFields = {});

    std::int64_t statusCode() const { return statusCode_; }
    // Every field; a field the server sent more than once holds the values joined with ", ".
    const HTTPHeaderFields& allHeaderFields() const { return headerFields_; }
    // By name, without regard to case.
    std::optional<std::string> value(std::string_view field) const { return headerFields_.value(field); }

private:
    struct MediaType {
        std::optional<std::string> mimeType;
        std::optional<std::string> charset;
    };
    static MediaType parseContentType(const std::string* field);
    HTTPURLResponse(URL&& url, std::int64_t statusCode, HTTPHeaderFields&& headerFields, MediaType&& mediaType);

    std::int64_t statusCode_;
    HTTPHeaderFields headerFields_;
};

} // namespace Foundation

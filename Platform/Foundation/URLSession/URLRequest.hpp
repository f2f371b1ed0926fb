#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/URLSession/HTTPHeaderFields.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// What a task sends: the URL, the method, the header fields, the body and the time it may wait
// without progress. A value; a session copies it when it makes a task.
struct URLRequest {
    URLRequest() = default;
    explicit URLRequest(URL url_, double timeoutInterval_ = 60.0)
        : url(std::move(url_)), timeoutInterval(timeoutInterval_) {}

    std::optional<URL> url;
    std::string httpMethod = "GET";
    HTTPHeaderFields allHTTPHeaderFields;
    std::optional<Data> httpBody;
    // Seconds without any bytes moving (connecting included) before the task fails with timedOut;
    // 0 or less: no limit of the request's own. The session's limit applies as well.
    double timeoutInterval = 60.0;

    // Header fields by name, without regard to case; an absent value removes the field.
    std::optional<std::string> value(std::string_view field) const { return allHTTPHeaderFields.value(field); }
    void setValue(std::optional<std::string> value, std::string_view field) {
        allHTTPHeaderFields.set(field, std::move(value));
    }
    // Appends with ", " to a field that is already there.
    void addValue(std::string_view value, std::string_view field) { allHTTPHeaderFields.add(field, value); }

    friend bool operator==(const URLRequest&, const URLRequest&) = default;
};

} // namespace Foundation

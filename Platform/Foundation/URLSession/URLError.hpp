#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// A failed URL load, with the platform's URL error codes (its NSURLErrorDomain numbers), so code
// that compares codes reads as it does on the platform. The code is open: any number may be held.
class URLError : public Base::ErrorBase<URLError>, public LocalizedError {
public:
    enum class Code : std::int64_t {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        dnsLookupFailed = -1006,
        httpTooManyRedirects = -1007,
        resourceUnavailable = -1008,
        notConnectedToInternet = -1009,
        badServerResponse = -1011,
        zeroByteResource = -1014,
        cannotDecodeContentData = -1016,
        cannotParseResponse = -1017,
        dataLengthExceedsMaximum = -1103,
        secureConnectionFailed = -1200,
        serverCertificateHasBadDate = -1201,
        serverCertificateUntrusted = -1202,
        serverCertificateHasUnknownRoot = -1203,
        clientCertificateRejected = -1205,
        clientCertificateRequired = -1206,
        cannotCreateFile = -3000,
        cannotWriteToFile = -3003,
    };

    static constexpr std::string_view errorDomain = "NSURLErrorDomain";

    // reason: what the layer below said (for logs, never shown to people).
    explicit URLError(Code code, std::optional<URL> failingURL = std::nullopt, std::string reason = {})
        : code_(code), failingURL_(std::move(failingURL)), reason_(std::move(reason)) {}

    Code code() const { return code_; }
    std::int64_t errorCode() const { return static_cast<std::int64_t>(code_); }
    // The URL whose load failed, when known.
    const std::optional<URL>& failingURL() const { return failingURL_; }
    const std::string& reason() const { return reason_; }

    // The case name ("timedOut"); "code <n>" for a number without a name.
    static std::string name(Code code);
    // A sentence for people ("The request timed out.").
    static std::string description(Code code);

    std::optional<std::string> errorDescription() const override { return description(code_); }
    // URLError(-1001 timedOut): The request timed out. [<reason>]
    std::string debugDescription() const override;

private:
    Code code_;
    std::optional<URL> failingURL_;
    std::string reason_;
};

} // namespace Foundation

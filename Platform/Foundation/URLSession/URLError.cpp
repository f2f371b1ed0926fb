/*
 * Turns URL error codes into text, for people and for logs. A constant table pairs each listed
 * code with a case name and a sentence. The two static lookups go through find() and build a text
 * from the bare number when the table has no row for it. debugDescription() puts both texts
 * together with the number and the stored reason.
 */
#include "Platform/Foundation/URLSession/URLError.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Foundation {
namespace {

using Code = URLError::Code;

struct Texts {
    std::string_view name;
    std::string_view description;
};

// Rows are found by their code, so their order does not matter. A code added to the enum needs a
// row here too, or it gets the fallback texts.
constexpr auto texts = Base::rawValueTable<Code, Texts>({
    {Code::unknown, {"unknown", "An unknown error occurred."}},
    {Code::cancelled, {"cancelled", "The request was cancelled."}},
    {Code::badURL, {"badURL", "The request could not be made from its URL and fields."}},
    {Code::timedOut, {"timedOut", "The request timed out."}},
    {Code::unsupportedURL, {"unsupportedURL", "The URL is not supported."}},
    {Code::cannotFindHost, {"cannotFindHost", "A server with the specified hostname could not be found."}},
    {Code::cannotConnectToHost, {"cannotConnectToHost", "Could not connect to the server."}},
    {Code::networkConnectionLost, {"networkConnectionLost", "The network connection was lost."}},
    {Code::dnsLookupFailed, {"dnsLookupFailed", "The host name could not be looked up."}},
    {Code::httpTooManyRedirects, {"httpTooManyRedirects", "There were too many redirects."}},
    {Code::resourceUnavailable, {"resourceUnavailable", "The resource is unavailable."}},
    {Code::notConnectedToInternet, {"notConnectedToInternet", "The Internet connection appears to be offline."}},
    {Code::badServerResponse, {"badServerResponse", "The server sent a response that could not be read."}},
    {Code::zeroByteResource, {"zeroByteResource", "The resource is empty."}},
    {Code::cannotDecodeContentData, {"cannotDecodeContentData", "The content of the response could not be decoded."}},
    {Code::cannotParseResponse, {"cannotParseResponse", "The response could not be parsed."}},
    {Code::dataLengthExceedsMaximum,
     {"dataLengthExceedsMaximum", "The resource is larger than the session accepts."}},
    {Code::secureConnectionFailed, {"secureConnectionFailed", "A secure connection to the server could not be made."}},
    {Code::serverCertificateHasBadDate,
     {"serverCertificateHasBadDate", "The server's certificate has expired or is not yet valid."}},
    {Code::serverCertificateUntrusted, {"serverCertificateUntrusted", "The server's certificate is not trusted."}},
    {Code::serverCertificateHasUnknownRoot,
     {"serverCertificateHasUnknownRoot", "The server's certificate was signed by an unknown authority."}},
    {Code::clientCertificateRejected, {"clientCertificateRejected", "The server rejected the client certificate."}},
    {Code::clientCertificateRequired, {"clientCertificateRequired", "The server requires a client certificate."}},
    {Code::cannotCreateFile, {"cannotCreateFile", "The file for the download could not be created."}},
    {Code::cannotWriteToFile, {"cannotWriteToFile", "The download could not be written to its file."}},
});

// Compares the rows one after another. Null is an ordinary result, because a URLError may hold a
// number that has no row; both callers must handle it.
const Texts* find(Code code) {
    for (const auto& entry : texts.entries())
        if (entry.value == code) return &entry.raw;
    return nullptr;
}

} // namespace

std::string URLError::name(Code code) {
    if (const Texts* found = find(code)) return std::string(found->name);
    // For example, -1010 has no row and becomes "code -1010".
    return "code " + std::to_string(static_cast<std::int64_t>(code));
}

std::string URLError::description(Code code) {
    if (const Texts* found = find(code)) return std::string(found->description);
    // For -1010 the text ends in "(NSURLErrorDomain error -1010.)". The domain is a string_view,
    // which must become a string before + can join it.
    return "The operation couldn\u2019t be completed. (" + std::string(errorDomain) + " error " +
           std::to_string(static_cast<std::int64_t>(code)) + ".)";
}

std::string URLError::debugDescription() const {
    // A number without a row shows up twice in the head: "URLError(-1010 code -1010): ".
    std::string text = "URLError(" + std::to_string(errorCode()) + ' ' + name(code_) + "): " + description(code_);
    // Without a reason the text ends after the sentence, with no empty brackets.
    if (!reason_.empty()) {
        text += " [";
        text += reason_;
        text += ']';
    }
    return text;
}

} // namespace Foundation

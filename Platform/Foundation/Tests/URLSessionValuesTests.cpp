/*
 * Checks the value types around the URL session, and the mapping of libcurl results to error
 * codes, without opening a connection. Header fields come first because requests and responses
 * store them and inherit their rules on case, joining and removal. The later tests are mostly
 * tables of inputs and expected outputs, so a new code or header form is covered by adding a row.
 * The error codes appear twice: once with their numbers and texts, and once as the targets of the
 * libcurl mapping.
 */
#include "Platform/Foundation/URLSession/HTTPHeaderFields.hpp"
#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLRequest.hpp"
#include "Platform/Foundation/URLSession/URLSessionCurlTransport.hpp"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

namespace {

using Foundation::HTTPHeaderFields;
using Foundation::HTTPURLResponse;
using Foundation::URL;
using Foundation::URLError;
using Code = URLError::Code;

TEST(HTTPHeaderFieldsTest, NamesMatchWithoutCaseAndKeepTheirFirstSpellingAndPlace) {
    HTTPHeaderFields fields{{"Content-Type", "text/plain"}, {"X-First", "1"}};
    // set replaces the value but leaves the field in its place with its first spelling, while add
    // appends to an existing value after a comma and a space: "1" and "2" become "1, 2". A name
    // not yet present is added at the end.
    fields.set("content-type", std::string("application/json"));
    fields.add("x-first", "2");
    fields.add("X-New", "n");

    ASSERT_EQ(fields.count(), 3u);
    auto it = fields.begin();
    EXPECT_EQ(it->name, "Content-Type");
    EXPECT_EQ(it->value, "application/json");
    ++it;
    EXPECT_EQ(it->name, "X-First");
    EXPECT_EQ(it->value, "1, 2");
    EXPECT_EQ(fields.value("CONTENT-TYPE"), "application/json");
    EXPECT_EQ(fields.value("x-new"), "n");

    // Setting an absent value removes the field, and the lookup for removal ignores case too.
    fields.set("X-FIRST", std::nullopt);
    EXPECT_FALSE(fields.contains("X-First"));
    EXPECT_EQ(fields.count(), 2u);
    // Equality ignores the case of names but not the order of fields: the same two fields swapped
    // compare unequal on the next line.
    EXPECT_EQ(fields, (HTTPHeaderFields{{"CONTENT-TYPE", "application/json"}, {"x-new", "n"}}));
    EXPECT_NE(fields, (HTTPHeaderFields{{"x-new", "n"}, {"Content-Type", "application/json"}}));
}

TEST(HTTPHeaderFieldsTest, ValidNamesAreTokensAndValidValuesHoldNoControlCharacters) {
    // The last name holds the punctuation allowed in an HTTP token; spaces, colons, parentheses,
    // line breaks and non-ASCII bytes are refused.
    for (std::string_view name : {"Content-Type", "X-Custom_1", "a!#$%&'*+-.^_`|~z"})
        EXPECT_TRUE(HTTPHeaderFields::isValidName(name)) << name;
    for (std::string_view name : {"", "Bad Name", "X:Y", "X\r\nY", "X\xc3\x9c", "(x)"})
        EXPECT_FALSE(HTTPHeaderFields::isValidName(name)) << name;
    // Values are looser than names: they may be empty and may hold tabs, quotes and bytes above
    // 0x7f, such as the two UTF-8 bytes of the accented letter here.
    for (std::string_view value : {"", "plain", "a\tb", "caf\xc3\xa9", "quoted \"x\"; q=0.5"})
        EXPECT_TRUE(HTTPHeaderFields::isValidValue(value)) << value;
    for (std::string_view value : {"a\r\nb", "a\nb", "a\rb", "\x01", "a\x7f"})
        EXPECT_FALSE(HTTPHeaderFields::isValidValue(value)) << value;
    // The length is given because a view made from the bare literal would end at the NUL and test
    // only "a".
    EXPECT_FALSE(HTTPHeaderFields::isValidValue(std::string_view("a\0b", 3)));
}

TEST(URLRequestTest, DefaultsAndHeaderAccessors) {
    Foundation::URLRequest request(*URL::fromString("https://example.org/a"));
    EXPECT_EQ(request.httpMethod, "GET");
    EXPECT_EQ(request.timeoutInterval, 60.0);
    EXPECT_FALSE(request.httpBody.has_value());

    // The request follows the header rules: setValue replaces, addValue joins in the order of the
    // calls, and an absent value removes the field.
    request.setValue("one", "Accept");
    request.addValue("two", "accept");
    EXPECT_EQ(request.value("ACCEPT"), "one, two");
    request.setValue(std::nullopt, "Accept");
    EXPECT_EQ(request.value("Accept"), std::nullopt);
}

TEST(HTTPURLResponseTest, MediaTypeCharsetAndLengthComeFromTheFields) {
    struct Case {
        std::optional<std::string> contentType;
        std::optional<std::string> contentLength;
        std::optional<std::string> mimeType;
        std::optional<std::string> charset;
        std::int64_t length;
    };
    // Media type and charset come back in lower case, without quotes, and other parameters such as
    // format=flowed are skipped. An empty charset or content type counts as absent. The length
    // allows surrounding spaces, so " 7 " gives 7, but a negative number, trailing letters or a
    // missing field gives -1, meaning unknown.
    const Case cases[] = {
        {"text/html; charset=UTF-8", "42", "text/html", "utf-8", 42},
        {"Application/JSON", " 7 ", "application/json", std::nullopt, 7},
        {"text/plain;format=flowed; Charset=\"ISO-8859-1\"", "0", "text/plain", "iso-8859-1", 0},
        {"text/plain; charset=", "-5", "text/plain", std::nullopt, -1},
        {"", "12abc", std::nullopt, std::nullopt, -1},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentType.value_or("(none)"));
        HTTPHeaderFields fields;
        // An absent optional leaves the field out entirely, so the last row tests a response with
        // no fields rather than empty ones.
        fields.set("content-type", c.contentType);
        fields.set("Content-Length", c.contentLength);
        HTTPURLResponse response(*URL::fromString("http://127.0.0.1/x"), 200, fields);
        EXPECT_EQ(response.mimeType(), c.mimeType);
        EXPECT_EQ(response.textEncodingName(), c.charset);
        EXPECT_EQ(response.expectedContentLength(), c.length);
        EXPECT_EQ(response.allHeaderFields(), fields);
    }
}

TEST(URLErrorTest, CodesAreThePlatformNumbersWithNamesAndSentences) {
    // The numbers are written out instead of being taken from the enum, so an accidental
    // renumbering fails here. Callers may compare or store them, which makes them part of the
    // interface.
    const std::pair<Code, std::int64_t> codes[] = {
        {Code::unknown, -1},
        {Code::cancelled, -999},
        {Code::badURL, -1000},
        {Code::timedOut, -1001},
        {Code::unsupportedURL, -1002},
        {Code::cannotFindHost, -1003},
        {Code::cannotConnectToHost, -1004},
        {Code::networkConnectionLost, -1005},
        {Code::dnsLookupFailed, -1006},
        {Code::httpTooManyRedirects, -1007},
        {Code::resourceUnavailable, -1008},
        {Code::notConnectedToInternet, -1009},
        {Code::badServerResponse, -1011},
        {Code::zeroByteResource, -1014},
        {Code::cannotDecodeContentData, -1016},
        {Code::cannotParseResponse, -1017},
        {Code::dataLengthExceedsMaximum, -1103},
        {Code::secureConnectionFailed, -1200},
        {Code::serverCertificateHasBadDate, -1201},
        {Code::serverCertificateUntrusted, -1202},
        {Code::serverCertificateHasUnknownRoot, -1203},
        {Code::clientCertificateRejected, -1205},
        {Code::clientCertificateRequired, -1206},
        {Code::cannotCreateFile, -3000},
        {Code::cannotWriteToFile, -3003},
    };
    std::set<std::string> names;
    std::set<std::string> sentences;
    for (const auto& [code, number] : codes) {
        URLError error(code);
        EXPECT_EQ(error.errorCode(), number);
        std::string name = URLError::name(code);
        // A name starting with "code " is the fallback for values that name() doesn't know, so
        // this catches a listed code that was given no name.
        EXPECT_FALSE(name.starts_with("code ")) << number;
        // insert reports false for a value already in the set, so two codes sharing a name fail
        // here; the next line does the same for sentences.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(sentences.insert(URLError::description(code)).second) << name;
        EXPECT_EQ(Foundation::localizedDescription(error), URLError::description(code));
    }
    EXPECT_EQ(URLError::name(Code::timedOut), "timedOut");
    EXPECT_EQ(URLError::description(Code::timedOut), "The request timed out.");
    EXPECT_EQ(URLError::errorDomain, "NSURLErrorDomain");

    URLError timedOut(Code::timedOut, URL::fromString("http://127.0.0.1/a"), "no progress");
    // The debug text combines number, name and sentence and adds the detail in brackets; the
    // failing URL is not part of it and is read separately.
    EXPECT_EQ(timedOut.debugDescription(), "URLError(-1001 timedOut): The request timed out. [no progress]");
    EXPECT_EQ(timedOut.failingURL(), URL::fromString("http://127.0.0.1/a"));

    // A number outside the enum survives the cast and is reported unchanged, with a name built
    // from the number instead of a failure.
    auto other = static_cast<Code>(-1234);
    EXPECT_EQ(URLError(other).errorCode(), -1234);
    EXPECT_EQ(URLError::name(other), "code -1234");
}

TEST(URLSessionCurlTransportTest, LibcurlResultsBecomeThePlatformCodes) {
    // systemError is the errno of the failed connection attempt. It decides among the
    // CURLE_COULDNT_CONNECT rows, and the other rows pass 0.
    struct Case {
        CURLcode curl;
        long systemError;
        Code code;
    };
    // For a failed connect, an unreachable or downed network means there is no connection at all,
    // while a refusal or an unreachable host concerns that host alone. Several libcurl codes share
    // one target, such as the send, receive and partial-file errors that all count as a lost
    // connection. Running out of memory maps to unknown.
    const Case cases[] = {
        {CURLE_UNSUPPORTED_PROTOCOL, 0, Code::unsupportedURL},
        {CURLE_URL_MALFORMAT, 0, Code::badURL},
        {CURLE_COULDNT_RESOLVE_HOST, 0, Code::cannotFindHost},
        {CURLE_COULDNT_CONNECT, ECONNREFUSED, Code::cannotConnectToHost},
        {CURLE_COULDNT_CONNECT, ENETUNREACH, Code::notConnectedToInternet},
        {CURLE_COULDNT_CONNECT, ENETDOWN, Code::notConnectedToInternet},
        {CURLE_COULDNT_CONNECT, EHOSTUNREACH, Code::cannotConnectToHost},
        {CURLE_WEIRD_SERVER_REPLY, 0, Code::badServerResponse},
        {CURLE_HTTP2, 0, Code::badServerResponse},
        {CURLE_PARTIAL_FILE, 0, Code::networkConnectionLost},
        {CURLE_GOT_NOTHING, 0, Code::networkConnectionLost},
        {CURLE_SEND_ERROR, 0, Code::networkConnectionLost},
        {CURLE_RECV_ERROR, 0, Code::networkConnectionLost},
        {CURLE_HTTP2_STREAM, 0, Code::networkConnectionLost},
        {CURLE_OPERATION_TIMEDOUT, 0, Code::timedOut},
        {CURLE_TOO_MANY_REDIRECTS, 0, Code::httpTooManyRedirects},
        {CURLE_BAD_CONTENT_ENCODING, 0, Code::cannotDecodeContentData},
        {CURLE_PEER_FAILED_VERIFICATION, 0, Code::serverCertificateUntrusted},
        {CURLE_SSL_CONNECT_ERROR, 0, Code::secureConnectionFailed},
        {CURLE_SSL_CACERT_BADFILE, 0, Code::secureConnectionFailed},
        {CURLE_WRITE_ERROR, 0, Code::cannotWriteToFile},
        {CURLE_OUT_OF_MEMORY, 0, Code::unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Foundation::URLSessionCurlTransport::errorCode(c.curl, c.systemError), c.code)
            << "libcurl code " << c.curl << ", errno " << c.systemError;
}

} // namespace

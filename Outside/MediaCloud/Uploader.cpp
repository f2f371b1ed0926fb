/*
 * Turns an upload into one multipart POST and its answer into a result or an error. The address is
 * made first, and a failure there ends the upload without a request. Otherwise the whole body is
 * built in memory, the request goes to the shared or given session, and the reply is interpreted
 * on the session's queue. Either way the completion is posted to the main queue. The pending
 * request owns all it needs, so the uploader may go away meanwhile.
 */
#include "Outside/MediaCloud/Uploader.hpp"

#include "Outside/MediaCloud/UploadError.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/URLs/PercentEncoding.hpp"
#include "Platform/Foundation/Values/UUID.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace MediaCloud {

namespace {

constexpr std::string_view defaultUploadPrefix = "https://api.cloudinary.com";

// The media cloud's refusal: {"error": {"message": "..."}}.
struct ErrorBody {
    struct Detail {
        std::optional<std::string> message;
        static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("message", &Detail::message));
    };
    std::optional<Detail> error;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("error", &ErrorBody::error));
};

void appendText(std::vector<std::uint8_t>& body, std::string_view text) { body.insert(body.end(), text.begin(), text.end()); }

// Writes one text part. The empty line ends the part's headers, and the closing CR LF belongs to
// the delimiter that follows, not to the value.
void appendField(std::vector<std::uint8_t>& body, std::string_view boundary, std::string_view name, std::string_view value) {
    appendText(body, "--");
    appendText(body, boundary);
    appendText(body, "\r\nContent-Disposition: form-data; name=\"");
    appendText(body, name);
    appendText(body, "\"\r\n\r\n");
    appendText(body, value);
    appendText(body, "\r\n");
}

Foundation::Data multipartBody(std::string_view boundary, const Configuration& configuration,
                               const UploadParameters& parameters, const Foundation::Data& file) {
    std::vector<std::uint8_t> body;
    // Room for the file and some text around it, to spare copying the file again as the vector
    // grows; longer fields still fit, at the cost of a reallocation.
    body.reserve(file.count() + 1024);
    appendField(body, boundary, "api_key", configuration.apiKey);
    // The timestamp goes only together with the signature made for it.
    if (parameters.signature) {
        appendField(body, boundary, "timestamp", std::to_string(parameters.signature->timestamp));
        appendField(body, boundary, "signature", parameters.signature->signature);
    }
    if (parameters.uploadPreset) appendField(body, boundary, "upload_preset", *parameters.uploadPreset);
    if (parameters.folder) appendField(body, boundary, "folder", *parameters.folder);
    appendText(body, "--");
    appendText(body, boundary);
    appendText(body, "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"file\"\r\n"
                     "Content-Type: application/octet-stream\r\n\r\n");
    body.insert(body.end(), file.bytes().begin(), file.bytes().end());
    // This CR LF is part of the delimiter, so the file gains no bytes. The two dashes after the
    // boundary mark the end of the whole body.
    appendText(body, "\r\n--");
    appendText(body, boundary);
    appendText(body, "--\r\n");
    return Foundation::Data(std::move(body));
}

// The outcome of an answered or failed request, read on the session's queue.
std::pair<std::optional<UploadResult>, Base::AnyError> outcome(const std::optional<Foundation::Data>& data,
                                                               const std::shared_ptr<const Foundation::URLResponse>& response,
                                                               Base::AnyError error) {
    if (error) return {std::nullopt, Base::makeAnyError(UploadError::transport(std::move(error)))};
    // The cast gives null for a missing response as well as for one that is not HTTP, so both are
    // reported with status 0.
    const auto* http = dynamic_cast<const Foundation::HTTPURLResponse*>(response.get());
    if (!http) return {std::nullopt, Base::makeAnyError(UploadError::invalidResponse(0))};
    const std::int64_t status = http->statusCode();
    const Foundation::Data body = data.value_or(Foundation::Data());
    // The status decides between success and refusal, the body only fills in details: 200 with
    // "not json" is an invalid response, 500 with HTML a rejection with an empty message.
    if (status >= 200 && status < 300) {
        try {
            return {Foundation::JSONDecoder().decode<UploadResult>(body), nullptr};
        } catch (const Base::Error&) {
            return {std::nullopt, Base::makeAnyError(UploadError::invalidResponse(status))};
        }
    }
    std::string message;
    try {
        auto refusal = Foundation::JSONDecoder().decode<ErrorBody>(body);
        if (refusal.error && refusal.error->message) message = std::move(*refusal.error->message);
    } catch (const Base::Error&) {
        // A refusal without the usual body still is a refusal.
    }
    return {std::nullopt, Base::makeAnyError(UploadError::rejected(status, std::move(message)))};
}

} // namespace

Uploader::Uploader(Configuration configuration, std::shared_ptr<Foundation::URLSession> session)
    : configuration_(std::move(configuration)), session_(std::move(session)) {}

std::shared_ptr<UploadRequest> Uploader::signedUpload(Foundation::Data data, const UploadParameters& parameters,
                                                      Completion completion) const {
    static constexpr auto segmentAllowed = Foundation::PercentEncoding::unreserved();
    std::string address(configuration_.uploadPrefix.value_or(std::string(defaultUploadPrefix)));
    address += "/v1_1/";
    address += Foundation::addingPercentEncoding(configuration_.cloudName, segmentAllowed).value_or(std::string());
    address += '/';
    address += parameters.resourceType.rawValue();
    address += "/upload";

    auto url = Foundation::URL::fromString(address);
    if (!url) {
        // Posted and not called directly, so that this failure reaches the completion on the main
        // queue like the others.
        Dispatch::DispatchQueue::main().async([completion = std::move(completion), address = std::move(address)] {
            completion(std::nullopt, Base::makeAnyError(UploadError::invalidRequest(address)));
        });
        // A handle without a task, on which cancel() does nothing.
        return std::make_shared<UploadRequest>(nullptr);
    }

    // The header and the body must use the same boundary. The file is not searched for it; a new
    // UUID for each upload makes a clash very unlikely.
    const std::string boundary = "MediaCloudBoundary-" + Foundation::UUID().uuidString();
    Foundation::URLRequest request(std::move(*url));
    request.httpMethod = "POST";
    request.setValue("multipart/form-data; boundary=" + boundary, "Content-Type");
    request.httpBody = multipartBody(boundary, configuration_, parameters, data);
    // The file's bytes live in the body from here on.
    data = Foundation::Data();

    // The closure captures the completion but not this uploader, which is why an upload outlives
    // it. It moves the completion out when it runs, so it can serve a single call.
    auto task = session_->dataTask(
        std::move(request), [completion = std::move(completion)](std::optional<Foundation::Data> body,
                                                                  std::shared_ptr<const Foundation::URLResponse> response,
                                                                  Base::AnyError error) mutable {
            // Decoding happens here, before the hop, to keep that work off the main queue.
            auto [result, failure] = outcome(body, response, std::move(error));
            // Moved, so that what the completion holds is released on the main queue too.
            Dispatch::DispatchQueue::main().async(
                [completion = std::move(completion), result = std::move(result), failure = std::move(failure)] {
                    completion(result, failure);
                });
        });
    // A data task is created suspended and sends nothing until it is resumed.
    task->resume();
    return std::make_shared<UploadRequest>(std::move(task));
}

} // namespace MediaCloud

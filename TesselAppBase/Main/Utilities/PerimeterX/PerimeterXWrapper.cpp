/*
 * Puts a presence check and a type conversion between the app and the bot-defence client. Starting
 * registers the wrapper as delegate and passes on the app identifier. From then on
 * additionalHeaders reads the client's headers, while checkError turns a refused response into a
 * wrapped answer, which handle later gives back to the client for the captcha. The two delegate
 * callbacks only write to the log, so a header read asks the client again instead of using what
 * they received.
 */
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXWrapper.hpp"

#include "Outside/BotDefence/BotDefenceManager.hpp"
#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/Foundation/Values/AnyValue.hpp"

#include <string>
#include <utility>

namespace TesselAppBase {

namespace {

const Foundation::OSLog& log() {
    static const Foundation::OSLog handle("com.mealmoot.ios", "PerimeterX");
    return handle;
}

// Header values and the visitor identifier identify the device: never shown in the log.
void logPrivately(std::string_view format, const std::string& value) {
    log().log(Foundation::OSLogType::info, format, Foundation::OSLogArgument::private_(value));
}

void logHeaders(const Foundation::AnyDictionary& headers) {
    logPrivately("Received new HTTP headers: %@", Foundation::AnyValue(headers).description());
}

} // namespace

const std::shared_ptr<PerimeterXWrapper>& PerimeterXWrapper::shared() {
    static const auto instance = std::make_shared<PerimeterXWrapper>();
    return instance;
}

void PerimeterXWrapper::start(std::string_view appId) {
    const auto manager = BotDefence::BotDefenceManager::sharedInstance();
    if (!manager) return;
    // The delegate is set before the start, so that news sent while the client starts already has
    // a receiver. weak_from_this() is empty unless a shared_ptr owns the wrapper, and the client
    // would then get no delegate.
    manager->setDelegate(weak_from_this());
    manager->start(appId);
}

PerimeterXProtocol::HTTPHeaders PerimeterXWrapper::additionalHeaders() const {
    const auto manager = BotDefence::BotDefenceManager::sharedInstance();
    if (!manager) return {};
    return coerceHttpHeadersType(manager->httpHeaders());
}

void PerimeterXWrapper::handle(const PerimeterXWrapperBlockResponse& blockResponse,
                               const std::shared_ptr<UIKit::UIViewController>& viewController,
                               CaptchaCallback captchaSuccess, CaptchaCallback captchaFailure,
                               CaptchaCallback captchaClose) {
    const auto manager = BotDefence::BotDefenceManager::sharedInstance();
    // No client: the captcha cannot come up, and its caller still needs its one answer.
    if (!manager) {
        if (captchaFailure) captchaFailure();
        return;
    }
    manager->handle(blockResponse.body, viewController, std::move(captchaSuccess), std::move(captchaFailure),
                    std::move(captchaClose));
}

std::optional<PerimeterXWrapperBlockResponse> PerimeterXWrapper::checkError(const Foundation::AnyDictionary& response) {
    const auto manager = BotDefence::BotDefenceManager::sharedInstance();
    if (!manager) return std::nullopt;
    std::shared_ptr<BotDefence::BlockResponse> answer = manager->checkError(response);
    // A null answer becomes an absent result here, so a wrapper returned from this method has a
    // body.
    if (!answer) return std::nullopt;
    return PerimeterXWrapperBlockResponse(std::move(answer));
}

PerimeterXProtocol::HTTPHeaders PerimeterXWrapper::coerceHttpHeadersType(
    const std::optional<Foundation::AnyDictionary>& headers) {
    HTTPHeaders result;
    if (!headers) return result;
    // The size is an upper bound, since keys that give equal names share one entry.
    result.reserve(headers->size());
    for (const auto& [key, value] : *headers) {
        result.insert_or_assign(Endpointry::HttpRequest::HeaderName(key.description()), value.description());
    }
    return result;
}

// Logs the headers whatever the types of their values, unlike newHeaders, which shows text only.
void PerimeterXWrapper::managerReady(const std::optional<Foundation::AnyDictionary>& httpHeaders) {
    std::optional<std::string> vid;
    if (const auto manager = BotDefence::BotDefenceManager::sharedInstance()) vid = manager->vid();
    // Reads nil both when there is no client and when the client has no identifier yet.
    logPrivately("Manager ready with vid: %@", vid.value_or("nil"));
    logHeaders(httpHeaders.value_or(Foundation::AnyDictionary{}));
}

void PerimeterXWrapper::newHeaders(const std::optional<Foundation::AnyDictionary>& httpHeaders) {
    Foundation::AnyDictionary texts;
    if (httpHeaders) {
        // All or nothing: a single key or value that is not text makes the log show an empty
        // dictionary. For example, a text under one key and a number under another log as empty,
        // just as absent headers do.
        bool allText = httpHeaders->hasOnlyStringKeys();
        for (const auto& entry : *httpHeaders) allText = allText && entry.second.string() != nullptr;
        if (allText) texts = *httpHeaders;
    }
    logHeaders(texts);
}

} // namespace TesselAppBase

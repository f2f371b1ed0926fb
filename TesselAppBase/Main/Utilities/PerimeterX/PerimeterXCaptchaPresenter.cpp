/*
 * Holds back a blocked HTTP response while the user deals with a captcha, then passes it on.
 * Filtering and body parsing run on the caller's thread; only a recognised block is wrapped in a
 * shared PendingResponse and sent to the main queue, where presentCaptcha decides whether a
 * captcha can be shown. Each way out from there goes through the claim on that shared object,
 * which keeps the completion to a single call.
 */
#include "TesselAppBase/Main/Utilities/PerimeterX/PerimeterXCaptchaPresenter.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/AppContext/ApplicationProtocol.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIViewController+TopPresented.hpp"
#include "TesselAppBase/Main/Utilities/Progress/ProgressManagerProtocol.hpp"

#include <utility>

namespace TesselAppBase {

namespace {

constexpr std::int64_t blockedStatusCode = 403;

} // namespace

// One blocked response on its way: whichever way the captcha ends, the first report hands the
// result back and later ones find nothing to do.
struct PerimeterXCaptchaPresenter::PendingResponse {
    Endpointry::HttpResponseResult result;
    CompletionHandler completion;
    // Atomic because the client may report from a thread of its own.
    std::atomic<bool> answered{false};

    PendingResponse(Endpointry::HttpResponseResult response, CompletionHandler handler)
        : result(std::move(response)), completion(std::move(handler)) {}

    // True for the first caller only; that caller then answers.
    bool claim() { return !answered.exchange(true); }
    // Moves the result out, so it may run only once and only after a successful claim.
    void answer() { completion(std::move(result)); }
    void complete() {
        if (claim()) answer();
    }
};

PerimeterXCaptchaPresenter::PerimeterXCaptchaPresenter(std::shared_ptr<PerimeterXProtocol> perimeterX,
                                                       std::shared_ptr<ApplicationProtocol> application,
                                                       std::shared_ptr<ProgressManagerProtocol> progressManager)
    : perimeterX_(std::move(perimeterX)),
      application_(std::move(application)),
      progressManager_(std::move(progressManager)) {}

void PerimeterXCaptchaPresenter::handleResponse(Endpointry::HttpResponseResult response,
                                                CompletionHandler completionHandler) {
    if (response.isFailure()) return completionHandler(std::move(response));
    const Endpointry::HttpResponse& answer = response.successValue();
    // The status test comes before parsing, so the body of a 200 or a 500 is never decoded here.
    if (!answer.response || answer.response->statusCode() != blockedStatusCode) {
        return completionHandler(std::move(response));
    }
    // The body is a reference into the response, so it has to be read before the response is moved
    // into the pending object below.
    std::optional<PerimeterXWrapperBlockResponse> blockResponse = parseResponseBody(answer.body);
    if (!blockResponse) return completionHandler(std::move(response));

    auto pending = std::make_shared<PendingResponse>(std::move(response), std::move(completionHandler));
    // Only a weak reference is queued, so waiting for the main queue does not keep the presenter
    // alive.
    Dispatch::DispatchQueue::main().async(
        [weak = weak_from_this(), pending = std::move(pending), blockResponse = std::move(*blockResponse)] {
            // A presenter released meanwhile shows nothing, but the request still gets its answer.
            if (const auto self = weak.lock())
                self->presentCaptcha(pending, blockResponse);
            else
                pending->complete();
        });
}

std::optional<PerimeterXWrapperBlockResponse> PerimeterXCaptchaPresenter::parseResponseBody(
    const Foundation::Data& body) const {
    Foundation::AnyValue json;
    try {
        json = Foundation::JSONSerialization::jsonObject(body);
    } catch (const Foundation::JSONSerializationError&) {
        return std::nullopt;
    }
    const Foundation::AnyDictionary* object = json.dictionary();
    // Valid JSON with another top level, such as an array, is treated like an unreadable body: no
    // block.
    if (object == nullptr) return std::nullopt;
    return perimeterX_->checkError(*object);
}

void PerimeterXCaptchaPresenter::presentCaptcha(const std::shared_ptr<PendingResponse>& pending,
                                                const PerimeterXWrapperBlockResponse& blockResponse) {
    if (!blockResponse.isBlocked()) return pending->complete();
    const std::vector<std::shared_ptr<UIKit::UIWindow>> windows = application_->windows();
    const std::shared_ptr<UIKit::UIViewController> root =
        !windows.empty() && windows.front() ? windows.front()->rootViewController() : nullptr;
    if (!root) return pending->complete();
    // Testing and then setting the flag in separate steps works because both happen on the main
    // queue; other threads only clear it.
    if (isCaptchaBeingDisplayed_.load()) return pending->complete();

    progressManager_->setHidden(true);
    isCaptchaBeingDisplayed_.store(true);

    // The callbacks hold the presenter strongly, so it outlives the captcha and the flag can still
    // be cleared.
    const auto self = shared_from_this();
    // Solved: cleared and answered on the thread the client reports from.
    auto success = [self, pending] {
        if (!pending->claim()) return;
        // Cleared before answering, so a request repeated from within the completion can bring up
        // a new captcha if it is blocked again.
        self->isCaptchaBeingDisplayed_.store(false);
        pending->answer();
    };
    // Failed or closed: the request's caller still gets its answer, on the main queue.
    auto ended = [self, pending] {
        // Claimed before the hop to the main queue, so a success reported in between finds the
        // response already taken.
        if (!pending->claim()) return;
        Dispatch::DispatchQueue::main().async([self, pending] {
            self->isCaptchaBeingDisplayed_.store(false);
            pending->answer();
        });
    };
    // Failure and close get copies of the same callback, and all three share one pending response,
    // so a second report of any kind does nothing.
    perimeterX_->handle(blockResponse, topPresentedViewController(root), std::move(success), ended, ended);
}

} // namespace TesselAppBase

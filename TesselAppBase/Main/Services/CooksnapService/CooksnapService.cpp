/*
 * Sends cooksnap requests through the API client, turns the response DTOs into entities and
 * mirrors successful writes into a shared local store. The list and fetch calls go from endpoint
 * to mapper to completion and leave the store alone. Posting, deleting and reporting touch the
 * store once the server has accepted the request, and then run the caller's completion.
 * Subscribers hear of changes from the store, not from the service.
 */
#include "TesselAppBase/Main/Services/CooksnapService/CooksnapService.hpp"

#include "Outside/Endpointry/Endpoints/Comments/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Comments/Report/POST.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/GET.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/ID.hpp"
#include "Outside/Endpointry/Endpoints/Cooksnaps/Networks.hpp"
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/POST.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Cooksnaps.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CooksnapMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedLatestCooksnapsMapper.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/TesselAPIType+Util.hpp"

#include <exception>
#include <utility>

namespace TesselAppBase {

namespace Endpoints = Endpointry::Endpoints;
using Endpointry::NetworkError;

namespace {

// The store's failures are not the caller's business.
template <class Step>
void dropFailure(Step&& step) {
    // Catches what derives from std::exception and nothing else. In the response handlers this
    // keeps a throwing store from skipping the caller's completion, which comes after the store
    // step.
    try {
        step();
    } catch (const std::exception&) {
    }
}

Entityset::PagedCooksnaps pagedCooksnaps(const Endpoints::Users::ID::Cooksnaps::Response& dto) {
    Entityset::PagedCooksnaps page;
    page.result.reserve(dto.result.size());
    for (const auto& cooksnap : dto.result) page.result.push_back(CooksnapMapper::toEntity(cooksnap));
    // A response without extra leaves page.extra default-constructed, so a caller has to allow for
    // its absence.
    if (dto.extra) page.extra = PagableByOffsetExtraMapper::toEntity(*dto.extra);
    return page;
}

Entityset::CommentResponseWithNudgeFollowing
commentResponse(const Endpoints::Recipes::ID::Comments::POST::Response& dto) {
    return {CommentMapper::toEntity(dto.result), dto.nudgeFollowing};
}

} // namespace

CooksnapService::CooksnapService(std::shared_ptr<Endpointry::TesselAPIType> tesselAPI,
                                 std::shared_ptr<Storehold::CooksnapsDataStoreProtocol> cooksnapsDataStore)
    : tesselAPI_(std::move(tesselAPI)), cooksnapsDataStore_(std::move(cooksnapsDataStore)) {}

std::shared_ptr<Endpointry::Request> CooksnapService::getList(std::int64_t userId, const std::string& query,
                                                              std::int64_t page,
                                                              Completion<Entityset::PagedCooksnaps> completionHandler) {
    // The page number is passed on unchecked and the size is fixed: page 3 asks for page 3 in
    // pages of 10.
    const Endpoints::Users::ID::Cooksnaps endpoint{userId, query, {.page = page, .perPage = listPageSize}};
    return sendRequest(*tesselAPI_, endpoint, &pagedCooksnaps, std::move(completionHandler));
}

std::shared_ptr<Endpointry::Request>
CooksnapService::getLatestCooksnaps(const Entityset::CursorPaginationParams& paginationParameters,
                                    Completion<Entityset::PagedLatestCooksnaps> completionHandler) {
    const Endpoints::Cooksnaps::GET endpoint{paginationParameters};
    return sendRequest(
        *tesselAPI_, endpoint,
        [](const Endpointry::CooksnapsResultDTO& dto) { return PagedLatestCooksnapsMapper::toEntity(dto); },
        std::move(completionHandler));
}

std::shared_ptr<Endpointry::Request>
CooksnapService::getCooksnapsFromMyNetwork(const Entityset::CursorPaginationParams& paginationParameters,
                                           Completion<Entityset::PagedLatestCooksnaps> completionHandler) {
    const Endpoints::Cooksnaps::Networks endpoint{paginationParameters};
    return sendRequest(
        *tesselAPI_, endpoint,
        [](const Endpointry::CooksnapsResultDTO& dto) { return PagedLatestCooksnapsMapper::toEntity(dto); },
        std::move(completionHandler));
}

void CooksnapService::fetchCooksnap(std::int64_t id, Completion<Entityset::Cooksnap> completion) {
    const Endpoints::Cooksnaps::ID endpoint{id};
    // The request handle that sendRequest returns is dropped here, so the caller can't cancel this
    // fetch.
    sendRequest(
        *tesselAPI_, endpoint, [](const Endpointry::CooksnapResultDTO& dto) { return CooksnapMapper::toEntity(dto); },
        std::move(completion));
}

void CooksnapService::sendCooksnap(std::int64_t recipeId, UIKit::UIImageRef image, const std::optional<std::string>& body,
                                   Completion<Entityset::CommentResponseWithNudgeFollowing> completionHandler) {
    Endpoints::Recipes::ID::Comments::POST endpoint;
    endpoint.recipeId = recipeId;
    endpoint.label = Entityset::Comment::Label::cooksnap;
    // No body and an empty body are sent alike, as an empty string.
    endpoint.body = body.value_or(std::string());
    // A null image leaves the endpoint's image field untouched; otherwise the PNG encoding runs
    // here, before the request goes out.
    if (image) endpoint.image = image->pngData();
    endpoint.shareToFeed = true;
    // weak_from_this yields an empty pointer unless a shared_ptr owns the service, and the post
    // would then not reach the store.
    sendRequest(*tesselAPI_, endpoint, &commentResponse,
                [weak = weak_from_this(), completionHandler = std::move(completionHandler)](
                    Base::Result<Entityset::CommentResponseWithNudgeFollowing, NetworkError> result) {
                    if (result.isSuccess()) {
                        if (auto self = weak.lock())
                            dropFailure([&] { self->cooksnapsDataStore_->storeCooksnap(result.successValue().result); });
                    }
                    // Moved last, because the store step above still reads the result. The
                    // completion must not be empty: calling an empty std::function throws
                    // std::bad_function_call.
                    completionHandler(std::move(result));
                });
}

// Shared by delete and report: E supplies the request and its Response type, whose content is
// ignored; only success or failure counts.
template <class E>
void CooksnapService::removeOnSuccess(const E& endpoint, std::int64_t id, VoidCompletion completionHandler) {
    tesselAPI_->sendRequest(endpoint, [weak = weak_from_this(), id, completionHandler = std::move(completionHandler)](
                                          Base::Result<typename E::Response, NetworkError> result) {
        using Void = Base::Result<void, NetworkError>;
        // A failed request leaves the local copy in place and hands the error on.
        if (result.isFailure()) return completionHandler(Void::failure(std::move(result).failureValue()));
        if (auto self = weak.lock()) dropFailure([&] { self->cooksnapsDataStore_->removeCooksnap(id); });
        completionHandler(Void::success());
    });
}

void CooksnapService::deleteCooksnap(std::int64_t id, VoidCompletion completionHandler) {
    // Cooksnaps are deleted through the comments endpoint, so the same id names the comment on the
    // server and the entry in the store.
    removeOnSuccess(Endpoints::Comments::DELETE{id}, id, std::move(completionHandler));
}

void CooksnapService::reportCooksnap(std::int64_t id, bool blockUser, VoidCompletion completionHandler) {
    // A reported cooksnap leaves the local store whether or not blockUser is set.
    removeOnSuccess(Endpoints::Comments::Report::POST{id, blockUser}, id, std::move(completionHandler));
}

void CooksnapService::storeCooksnaps(const std::vector<Storehold::CooksnapsDataStoreItem>& items) {
    dropFailure([&] { cooksnapsDataStore_->storeCooksnaps(items); });
}

std::shared_ptr<Storehold::HandlerToken>
CooksnapService::subscribeToStoredCooksnapsUpdates(Storehold::CooksnapsDataStoreReadable::ChangeHandler handler) {
    // The token goes to the caller; the service keeps no copy of it.
    return cooksnapsDataStore_->observeCooksnaps(std::move(handler));
}

} // namespace TesselAppBase

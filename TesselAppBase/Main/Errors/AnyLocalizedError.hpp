#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Endpointry {
class NetworkError;
}

namespace TesselAppBase {

class AnyLocalizedError;

// A box is copied, never boxed again; the test comes first so that copying a box does not ask
// whether the box itself is copyable.
template <class E>
concept BoxableLocalizedError = !std::same_as<std::remove_cvref_t<E>, AnyLocalizedError> &&
                                std::derived_from<std::remove_cvref_t<E>, Foundation::LocalizedError> &&
                                std::copy_constructible<std::remove_cvref_t<E>>;

// Any displayable error where one concrete error type is needed (a result's failure type). It
// keeps its own copy of the error, with its dynamic type; the copy is never changed, so copies of
// the box share it. Only errorDescription passes through: the other texts are absent.
class AnyLocalizedError final : public Base::ErrorBase<AnyLocalizedError>, public Foundation::LocalizedError {
public:
    template <BoxableLocalizedError E>
    explicit AnyLocalizedError(E&& internalError)
        : internalError_(std::make_shared<const std::remove_cvref_t<E>>(std::forward<E>(internalError))) {}
    // The API client's error, with its texts from errorDescription(const NetworkError&).
    explicit AnyLocalizedError(const Endpointry::NetworkError& internalError);

    // The boxed error (never null); dynamic_cast recovers its type.
    const std::shared_ptr<const Foundation::LocalizedError>& internalError() const { return internalError_; }

    std::optional<std::string> errorDescription() const override { return internalError_->errorDescription(); }
    // "AnyLocalizedError(" + the boxed error's debug description + ")".
    std::string debugDescription() const override;

private:
    std::shared_ptr<const Foundation::LocalizedError> internalError_;
};

} // namespace TesselAppBase

/*
 * Holds one failure as a value: a variant of small case structs, each with just the data its case
 * needs. The static factories build an error, and callers then test it with is, read its payload
 * through as, or compare two errors whole. The variant itself stays private.
 */
#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace TesselAppBase {

// Why a cooking-tips operation failed. People see the API failure's own text for `network` and
// the generic error text for every other case.
class CookingTipsServiceError final : public Base::ErrorBase<CookingTipsServiceError>,
                                      public Foundation::LocalizedError {
public:
    struct TipNotFound {
        // The draft's local identifier, a string, not the 64-bit id that the API requests take.
        std::string localId;
        friend bool operator==(const TipNotFound&, const TipNotFound&) = default;
    };
    struct ImageUploadsFailed {
        std::int64_t count;
        friend bool operator==(const ImageUploadsFailed&, const ImageUploadsFailed&) = default;
    };
    struct Network {
        Endpointry::NetworkError error;
        friend bool operator==(const Network&, const Network&) = default;
    };
    struct TimedOut {
        friend bool operator==(const TimedOut&, const TimedOut&) = default;
    };
    struct Unknown {
        friend bool operator==(const Unknown&, const Unknown&) = default;
    };

    static CookingTipsServiceError tipNotFound(std::string localId) {
        return CookingTipsServiceError(TipNotFound{std::move(localId)});
    }
    static CookingTipsServiceError imageUploadsFailed(std::int64_t count) {
        return CookingTipsServiceError(ImageUploadsFailed{count});
    }
    static CookingTipsServiceError network(Endpointry::NetworkError error) {
        return CookingTipsServiceError(Network{std::move(error)});
    }
    static CookingTipsServiceError timedOut() { return CookingTipsServiceError(TimedOut{}); }
    static CookingTipsServiceError unknown() { return CookingTipsServiceError(Unknown{}); }

    // Case must be one of the variant's alternatives; another type fails to compile.
    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    // Null when a different case is held. The pointer leads into this error, so it must not
    // outlive it or be kept across an assignment.
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    std::optional<std::string> errorDescription() const override;
    // "CookingTipsServiceError.tipNotFound(\"draft-1\")", "...network(<the error's own>)".
    std::string debugDescription() const override;

    // Equality needs the same case and an equal payload: imageUploadsFailed(2) differs from
    // imageUploadsFailed(3) and from timedOut().
    friend bool operator==(const CookingTipsServiceError& left, const CookingTipsServiceError& right) {
        return left.value_ == right.value_;
    }

private:
    // Private, and there is no default constructor, so a new error starts with a case chosen by a
    // factory.
    template <class Case>
    explicit CookingTipsServiceError(Case value) : value_(std::move(value)) {}

    std::variant<TipNotFound, ImageUploadsFailed, Network, TimedOut, Unknown> value_;
};

} // namespace TesselAppBase

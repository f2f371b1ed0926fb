#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Picturebox {

// Why a fetch ended without a picture.
//
//  0 unsupportedURL   the image's URL is not http or https; nothing was sent
//  1 transportFailed  the download failed (a Foundation::URLError, kept with its type)
//  2 badStatus        the server answered with a status outside 200...299
//  3 undecodable      the body is not a PNG, JPEG or still WebP picture, or is damaged
//  4 cancelled        the fetch's task was cancelled
class ImageControllerError final : public Base::ErrorBase<ImageControllerError> {
public:
    struct UnsupportedURL {
        Foundation::URL url;
        friend bool operator==(const UnsupportedURL&, const UnsupportedURL&) = default;
    };
    // Equal when the error is the same object.
    struct TransportFailed {
        Base::AnyError error;
        friend bool operator==(const TransportFailed&, const TransportFailed&) = default;
    };
    struct BadStatus {
        std::int64_t statusCode = 0;
        friend bool operator==(const BadStatus&, const BadStatus&) = default;
    };
    struct Undecodable {
        friend bool operator==(const Undecodable&, const Undecodable&) = default;
    };
    struct Cancelled {
        friend bool operator==(const Cancelled&, const Cancelled&) = default;
    };

    using Storage = std::variant<UnsupportedURL, TransportFailed, BadStatus, Undecodable, Cancelled>;

    static ImageControllerError unsupportedURL(Foundation::URL url) {
        return ImageControllerError(UnsupportedURL{std::move(url)});
    }
    static ImageControllerError transportFailed(Base::AnyError error) {
        return ImageControllerError(TransportFailed{std::move(error)});
    }
    static ImageControllerError badStatus(std::int64_t statusCode) {
        return ImageControllerError(BadStatus{statusCode});
    }
    static ImageControllerError undecodable() { return ImageControllerError(Undecodable{}); }
    static ImageControllerError cancelled() { return ImageControllerError(Cancelled{}); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }
    const Storage& storage() const { return value_; }

    std::size_t caseIndex() const { return value_.index(); }
    std::string_view caseName() const;

    // "ImageControllerError.badStatus(404)". Never holds the URL, which may carry a token.
    std::string debugDescription() const override;

    friend bool operator==(const ImageControllerError& left, const ImageControllerError& right) {
        return left.value_ == right.value_;
    }

private:
    explicit ImageControllerError(Storage value) : value_(std::move(value)) {}

    Storage value_;
};

} // namespace Picturebox

#pragma once

#include "Platform/Base/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace TesselAppBase {

// Why the profile image could not be given. No user-facing text: callers choose what to show.
class UserServiceError final : public Base::ErrorBase<UserServiceError> {
public:
    enum Case : std::uint8_t { noCurrentUser, profileImageFetchFailed };

    UserServiceError(Case value) : value_(value) {}
    // Equality and switching go through the case.
    operator Case() const { return value_; }

    // "noCurrentUser", "profileImageFetchFailed".
    std::string_view name() const;
    std::string debugDescription() const override;

private:
    Case value_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::UserServiceError> {
    std::size_t operator()(const TesselAppBase::UserServiceError& error) const noexcept {
        return std::hash<int>{}(static_cast<int>(static_cast<TesselAppBase::UserServiceError::Case>(error)));
    }
};

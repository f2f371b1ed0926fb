#pragma once

#include "Outside/Endpointry/DTOs/InboxItemModerationMessageDTO.hpp"
#include "Outside/Entityset/ModerationMessage.hpp"
#include "Platform/Base/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace TesselAppBase {

// Moderation messages of the inbox. A message without a user is refused with
// ModerationMessageMapError::invalidUser; a missing body becomes the empty text.
struct ModerationMessageMapper {
    ModerationMessageMapper() = delete;

    // The one refusal of this mapper. It has no text of its own to show. Compares through its
    // case, so one value equals itself.
    class ModerationMessageMapError final : public Base::ErrorBase<ModerationMessageMapError> {
    public:
        enum Case : std::uint8_t { invalidUser };

        ModerationMessageMapError(Case value) : value_(value) {}
        operator Case() const { return value_; }

        // "ModerationMessageMapError.invalidUser".
        std::string debugDescription() const override;

    private:
        Case value_;
    };

    static Entityset::ModerationMessage toEntity(const Endpointry::InboxItemModerationMessageDTO &dto);
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::ModerationMessageMapper::ModerationMessageMapError> {
    std::size_t
    operator()(const TesselAppBase::ModerationMessageMapper::ModerationMessageMapError &error) const noexcept {
        using Error = TesselAppBase::ModerationMessageMapper::ModerationMessageMapError;
        return std::hash<std::uint8_t>{}(static_cast<std::uint8_t>(static_cast<Error::Case>(error)));
    }
};

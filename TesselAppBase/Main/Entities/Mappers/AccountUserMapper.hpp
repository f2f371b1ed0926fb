#pragma once

#include "Outside/Endpointry/DTOs/AccountUserDTO.hpp"
#include "Outside/Entityset/AccountUser.hpp"

namespace TesselAppBase {

// Name, e-mail and marketing consent copied unchanged (an absent consent stays absent).
struct AccountUserMapper {
    AccountUserMapper() = delete;

    static Entityset::AccountUser toEntity(const Endpointry::AccountUserDTO& dto) {
        return Entityset::AccountUser{.name = dto.name,
                                      .email = dto.email,
                                      .acceptsAllMarketingNotifications = dto.acceptsAllMarketingNotifications};
    }
};

} // namespace TesselAppBase

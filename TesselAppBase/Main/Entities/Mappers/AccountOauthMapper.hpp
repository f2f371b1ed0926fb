#pragma once

#include "Outside/Endpointry/DTOs/AccountOauthDTO.hpp"
#include "Outside/Entityset/AccountOauth.hpp"

namespace TesselAppBase {

// Token and provider user id copied unchanged.
struct AccountOauthMapper {
    AccountOauthMapper() = delete;

    static Entityset::AccountOauth toEntity(const Endpointry::AccountOauthDTO& dto) {
        return Entityset::AccountOauth{.token = dto.token, .uid = dto.uid};
    }
};

} // namespace TesselAppBase

/*
 * Turns a server account record into the app's entity in two steps. Fields that need no conversion
 * are set at construction; the user, identity provider and OAuth credentials start absent and are
 * filled in only when the record has them. An absent nested value therefore stays absent and its
 * mapper is not called.
 */
#include "TesselAppBase/Main/Entities/Mappers/AccountMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/AccountOauthMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/AccountUserMapper.hpp"

namespace TesselAppBase {

Entityset::Account AccountMapper::toEntity(const Endpointry::AccountDTO& dto) {
    Entityset::Account account{.password = dto.password,
                               .email = dto.email,
                               .phoneNumberVerificationUUID = dto.phoneNumberVerificationUUID,
                               .user = std::nullopt,
                               .identityProvider = std::nullopt,
                               .oauth = std::nullopt,
                               .imageUrl = dto.imageUrl};
    if (dto.user) account.user = AccountUserMapper::toEntity(*dto.user);
    if (dto.identityProvider) account.identityProvider = dto.identityProvider->rawValue();
    if (dto.oauth) account.oauth = AccountOauthMapper::toEntity(*dto.oauth);
    return account;
}

} // namespace TesselAppBase

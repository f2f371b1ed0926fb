#pragma once

#include "Outside/Endpointry/DTOs/AccountDTO.hpp"
#include "Outside/Entityset/Account.hpp"

namespace TesselAppBase {

// An account as registration takes it: every field copied unchanged, the nested user and OAuth
// credentials through their mappers, the identity provider as its raw text.
struct AccountMapper {
    AccountMapper() = delete;

    static Entityset::Account toEntity(const Endpointry::AccountDTO& dto);
};

} // namespace TesselAppBase

#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Foundation/Values/Data.hpp"

#include <optional>
#include <string>

namespace Security {

// One generic-password item as a store keeps it. Class, service, access group and account
// identify it: two items of one store never share all four.
struct KeychainItem {
    std::string service;
    std::string accessGroup;
    std::string account;
    std::optional<std::string> accessible;
    Foundation::Data data;

    bool sameIdentity(const KeychainItem& other) const {
        return service == other.service && accessGroup == other.accessGroup && account == other.account;
    }

    // class, service, access group, account, accessible when set, and the value data when asked.
    Foundation::AnyDictionary attributes(bool includeData) const;

    friend bool operator==(const KeychainItem&, const KeychainItem&) = default;
};

} // namespace Security

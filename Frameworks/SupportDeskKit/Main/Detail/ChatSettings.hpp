#pragma once

#include <string>
#include <string_view>

namespace Foundation {
class Bundle;
}

namespace SupportDeskKit::detail {

// The deployment settings of the chat, from a bundle's Info.plist. Missing ones (absent, not
// text or empty) are empty, each logged once per read as a fault that names the key and never a
// value.
struct ChatSettings {
    static constexpr std::string_view appIDKey = "FreshchatAppID";
    static constexpr std::string_view appKeyKey = "FreshchatAppKey";
    static constexpr std::string_view domainKey = "FreshchatDomain";

    std::string appID;
    std::string appKey;
    std::string domain;

    static ChatSettings read(const Foundation::Bundle& bundle);
};

} // namespace SupportDeskKit::detail

#pragma once

#include <string>

namespace SupportDeskKit {

// The user's details that the host gives each time it opens the chat.
struct UserProperties {
    std::string id;
    std::string name;
};

} // namespace SupportDeskKit

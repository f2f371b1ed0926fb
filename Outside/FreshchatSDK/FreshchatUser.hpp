#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace FreshchatSDK {

// The chat user's details, registered with Freshchat::setUser. Main thread.
class FreshchatUser {
public:
    FreshchatUser() = default;
    FreshchatUser(const FreshchatUser&) = delete;
    FreshchatUser& operator=(const FreshchatUser&) = delete;

    // The process's user object, made on first use.
    static const std::shared_ptr<FreshchatUser>& sharedInstance();

    // Absent until set; an empty name is kept as given.
    const std::optional<std::string>& firstName() const { return firstName_; }
    void setFirstName(std::string_view name);

private:
    std::optional<std::string> firstName_;
};

} // namespace FreshchatSDK

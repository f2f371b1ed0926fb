#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// A log-in method the server offers. Open: any text is held, the known ones have a case, in the
// order the app's log-in methods mirror.
class LoginMethodDTO {
public:
    enum Case : std::uint8_t { email, phoneNumber };
    static constexpr bool codesAsRawValue = true;

    LoginMethodDTO(Case value);
    // Any text, known or not.
    explicit LoginMethodDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string& rawValue() const { return rawValue_; }
    // The known case of the text, absent for a text the app does not know.
    std::optional<Case> knownCase() const;
    // Never absent: every text is a value.
    static std::optional<LoginMethodDTO> fromRawValue(std::string_view raw) { return LoginMethodDTO(std::string(raw)); }
    static std::span<const Case> knownCases();
    static std::string_view rawValue(Case value);

    friend bool operator==(const LoginMethodDTO&, const LoginMethodDTO&) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry

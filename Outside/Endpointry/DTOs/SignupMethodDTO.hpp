#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// A sign-up method the server offers. Open: any text is held, the known ones have a case, in the
// order the app's sign-up methods mirror.
class SignupMethodDTO {
public:
    enum Case : std::uint8_t { apple, email, facebook, google, ok, phoneNumber, vk };
    static constexpr bool codesAsRawValue = true;

    SignupMethodDTO(Case value);
    // Any text, known or not.
    explicit SignupMethodDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string& rawValue() const { return rawValue_; }
    // The known case of the text, absent for a text the app does not know.
    std::optional<Case> knownCase() const;
    // Never absent: every text is a value.
    static std::optional<SignupMethodDTO> fromRawValue(std::string_view raw) { return SignupMethodDTO(std::string(raw)); }
    static std::span<const Case> knownCases();
    static std::string_view rawValue(Case value);

    friend bool operator==(const SignupMethodDTO&, const SignupMethodDTO&) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry

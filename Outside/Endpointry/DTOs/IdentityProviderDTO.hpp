#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// The identity provider of an account. Open: any text is held, the known ones have a case.
class IdentityProviderDTO {
public:
    enum Case : std::uint8_t { apple, facebook, google, ok, vk };
    static constexpr bool codesAsRawValue = true;

    IdentityProviderDTO(Case value);
    // Any text, known or not.
    explicit IdentityProviderDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string& rawValue() const { return rawValue_; }
    // The known case of the text, absent for a text the app does not know.
    std::optional<Case> knownCase() const;
    // Never absent: every text is a value.
    static std::optional<IdentityProviderDTO> fromRawValue(std::string_view raw) { return IdentityProviderDTO(std::string(raw)); }
    static std::span<const Case> knownCases();
    static std::string_view rawValue(Case value);

    friend bool operator==(const IdentityProviderDTO&, const IdentityProviderDTO&) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry

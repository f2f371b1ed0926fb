#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// How scarce a perk is said to be. Open: any text is held; the known ones have a case.
class ScarcityLabelDTO {
public:
    enum Case : std::uint8_t {
        none,
        limited,
        almostGone,
    };
    static constexpr bool codesAsRawValue = true;

    ScarcityLabelDTO(Case value);
    // Any text, known or not.
    explicit ScarcityLabelDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string &rawValue() const { return rawValue_; }
    // The known case of the text, absent for a text the app does not know.
    std::optional<Case> knownCase() const;
    // Never absent: every text is a value.
    static std::optional<ScarcityLabelDTO> fromRawValue(std::string_view raw) {
        return ScarcityLabelDTO(std::string(raw));
    }
    static std::span<const Case> knownCases();

    friend bool operator==(const ScarcityLabelDTO &, const ScarcityLabelDTO &) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// What a tap on a comment opens. Open: any text is held; the known ones have a case, with the texts of the model's enumeration.
class ClickActionDTO {
public:
    enum Case : std::uint8_t {
        showCommentable,
        showThread,
    };
    static constexpr bool codesAsRawValue = true;

    ClickActionDTO(Case value);
    // Any text, known or not.
    explicit ClickActionDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string& rawValue() const { return rawValue_; }
    // The known case of the text, absent for a text the app does not know.
    std::optional<Case> knownCase() const;
    // Never absent: every text is a value.
    static std::optional<ClickActionDTO> fromRawValue(std::string_view raw) { return ClickActionDTO(std::string(raw)); }
    static std::span<const Case> knownCases();

    friend bool operator==(const ClickActionDTO&, const ClickActionDTO&) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry

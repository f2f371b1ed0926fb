#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// The kind of item a reaction is attached to. Open: any text is held; the known ones have a
// case, with the texts of Entityset::ReactionResourceType.
class ReactionResourceTypeDTO {
public:
    enum Case : std::uint8_t {
        recipe,
        comment,
        tip,
    };
    static constexpr bool codesAsRawValue = true;

    ReactionResourceTypeDTO(Case value);
    // Any text, known or not.
    explicit ReactionResourceTypeDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string &rawValue() const { return rawValue_; }
    // The known case of the text, absent for a text the app does not know.
    std::optional<Case> knownCase() const;
    // Never absent: every text is a value.
    static std::optional<ReactionResourceTypeDTO> fromRawValue(std::string_view raw) {
        return ReactionResourceTypeDTO(std::string(raw));
    }
    static std::span<const Case> knownCases();

    friend bool operator==(const ReactionResourceTypeDTO &, const ReactionResourceTypeDTO &) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// The label a comment is posted with. Open: any text is held; the known ones have a case, with the texts of the model's enumeration.
class CommentLabelDTO {
public:
    enum Case : std::uint8_t {
        question,
        cooksnap,
    };
    static constexpr bool codesAsRawValue = true;

    CommentLabelDTO(Case value);
    // Any text, known or not.
    explicit CommentLabelDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string& rawValue() const { return rawValue_; }
    // The known case of the text, absent for a text the app does not know.
    std::optional<Case> knownCase() const;
    // Never absent: every text is a value.
    static std::optional<CommentLabelDTO> fromRawValue(std::string_view raw) { return CommentLabelDTO(std::string(raw)); }
    static std::span<const Case> knownCases();

    friend bool operator==(const CommentLabelDTO&, const CommentLabelDTO&) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Endpointry {

// The kind of item a comment is written on. Open: any text is held; the known ones have a case, with the texts of the model's enumeration.
class CommentableModelDTO {
public:
    enum Case : std::uint8_t {
        recipe,
        tip,
        contest,
        unknown,
    };
    static constexpr bool codesAsRawValue = true;

    CommentableModelDTO(Case value);
    // Any text, known or not.
    explicit CommentableModelDTO(std::string rawValue) : rawValue_(std::move(rawValue)) {}

    const std::string& rawValue() const { return rawValue_; }
    // The known case of the text, absent for a text the app does not know.
    std::optional<Case> knownCase() const;
    // Never absent: every text is a value.
    static std::optional<CommentableModelDTO> fromRawValue(std::string_view raw) { return CommentableModelDTO(std::string(raw)); }
    static std::span<const Case> knownCases();

    friend bool operator==(const CommentableModelDTO&, const CommentableModelDTO&) = default;

private:
    std::string rawValue_{};
};

} // namespace Endpointry

#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Foundation {

// One argument of Foundation::format: a text (for "%@") or a signed 64-bit integer (for "%d",
// "%i", "%u" and their "l"/"ll" forms). Like std::string_view it views its text: keep the text
// alive while the argument is in use (a braced list in the call itself always is).
class FormatArgument {
public:
    enum class Kind : std::uint8_t { text, integer };

    constexpr FormatArgument(std::string_view text) noexcept : kind_(Kind::text), text_(text) {}
    FormatArgument(const std::string& text) noexcept : FormatArgument(std::string_view(text)) {}
    // A null pointer is the empty text.
    constexpr FormatArgument(const char* text) noexcept
        : FormatArgument(text ? std::string_view(text) : std::string_view()) {}

    // Any integer type except bool and the character types. Unsigned 64-bit types are refused
    // (they would wrap silently): convert them explicitly.
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char> && !std::same_as<I, char8_t> &&
                 !std::same_as<I, char16_t> && !std::same_as<I, char32_t> && !std::same_as<I, wchar_t> &&
                 (std::is_signed_v<I> || sizeof(I) < sizeof(std::int64_t)))
    constexpr FormatArgument(I value) noexcept : kind_(Kind::integer), integer_(static_cast<std::int64_t>(value)) {}

    constexpr Kind kind() const noexcept { return kind_; }
    constexpr std::optional<std::string_view> text() const noexcept {
        return kind_ == Kind::text ? std::optional<std::string_view>(text_) : std::nullopt;
    }
    constexpr std::optional<std::int64_t> integer() const noexcept {
        return kind_ == Kind::integer ? std::optional<std::int64_t>(integer_) : std::nullopt;
    }

private:
    Kind kind_;
    std::string_view text_{};
    std::int64_t integer_ = 0;
};

} // namespace Foundation

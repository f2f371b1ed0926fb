#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace TesselAppBase {

// The kinds of notification the app posts itself. The raw text is the identifier of their
// notification requests, which is how a delivered request finds its kind again.
class LocalNotificationIdentifier {
public:
    enum Case : std::uint8_t {
        commentFailed,
        shareToFeed,
        sharingLinkCopied,
        sharingImageSaved,
        sharingImageSavedForWhatsApp,
        bookmarkStatusChanged,
    };
    static constexpr bool codesAsRawValue = true;

    constexpr LocalNotificationIdentifier(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // Spelled like the case.
    std::string_view rawValue() const;
    // Exact, case-sensitive match of one of the six texts.
    static std::optional<LocalNotificationIdentifier> fromRawValue(std::string_view raw);
    static std::span<const LocalNotificationIdentifier> allCases();

private:
    Case value_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::LocalNotificationIdentifier> {
    std::size_t operator()(TesselAppBase::LocalNotificationIdentifier value) const noexcept {
        return std::hash<std::string_view>{}(value.rawValue());
    }
};

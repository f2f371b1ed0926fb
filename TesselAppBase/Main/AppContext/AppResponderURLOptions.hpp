#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

namespace TesselAppBase {

// The ways a caller allows a URL to be handled. The raw value is signed and any value is kept as
// given, bits that name no member included, so a value survives a round trip unchanged.
struct AppResponderURLOptions {
    int64_t rawValue = 0;

    constexpr AppResponderURLOptions() = default;
    constexpr explicit AppResponderURLOptions(int64_t raw) : rawValue(raw) {}
    constexpr AppResponderURLOptions(std::initializer_list<AppResponderURLOptions> members) {
        for (AppResponderURLOptions member : members) rawValue |= member.rawValue;
    }

    static constexpr AppResponderURLOptions fromRawValue(int64_t raw) { return AppResponderURLOptions(raw); }

    // The app's own screens for the URL.
    static constexpr AppResponderURLOptions useNativeFlows() { return AppResponderURLOptions(int64_t{1} << 0); }
    // The in-app browser.
    static constexpr AppResponderURLOptions useSafariViewController() { return AppResponderURLOptions(int64_t{1} << 1); }
    // Handing the URL to the system.
    static constexpr AppResponderURLOptions useOpenURL() { return AppResponderURLOptions(int64_t{1} << 2); }
    // With useOpenURL: universal links only.
    static constexpr AppResponderURLOptions openURLUniversalLinksOnly() { return AppResponderURLOptions(int64_t{1} << 3); }
    // The first three, not openURLUniversalLinksOnly.
    static constexpr AppResponderURLOptions default_() {
        return {useNativeFlows(), useSafariViewController(), useOpenURL()};
    }

    constexpr bool isEmpty() const { return rawValue == 0; }
    constexpr bool contains(AppResponderURLOptions member) const { return (rawValue & member.rawValue) == member.rawValue; }
    constexpr bool isSubset(AppResponderURLOptions other) const { return (rawValue & ~other.rawValue) == 0; }
    constexpr bool isSuperset(AppResponderURLOptions other) const { return other.isSubset(*this); }
    constexpr bool isStrictSubset(AppResponderURLOptions other) const { return isSubset(other) && *this != other; }
    constexpr bool isStrictSuperset(AppResponderURLOptions other) const { return other.isStrictSubset(*this); }
    constexpr bool isDisjoint(AppResponderURLOptions other) const { return (rawValue & other.rawValue) == 0; }

    constexpr AppResponderURLOptions unionWith(AppResponderURLOptions other) const {
        return AppResponderURLOptions(rawValue | other.rawValue);
    }
    constexpr AppResponderURLOptions intersection(AppResponderURLOptions other) const {
        return AppResponderURLOptions(rawValue & other.rawValue);
    }
    constexpr AppResponderURLOptions symmetricDifference(AppResponderURLOptions other) const {
        return AppResponderURLOptions(rawValue ^ other.rawValue);
    }
    constexpr AppResponderURLOptions subtracting(AppResponderURLOptions other) const {
        return AppResponderURLOptions(rawValue & ~other.rawValue);
    }

    constexpr void formUnion(AppResponderURLOptions other) { rawValue |= other.rawValue; }
    constexpr void formIntersection(AppResponderURLOptions other) { rawValue &= other.rawValue; }
    constexpr void formSymmetricDifference(AppResponderURLOptions other) { rawValue ^= other.rawValue; }
    constexpr void subtract(AppResponderURLOptions other) { rawValue &= ~other.rawValue; }
    // True when the member was not there before.
    constexpr bool insert(AppResponderURLOptions member) {
        const bool inserted = !contains(member);
        rawValue |= member.rawValue;
        return inserted;
    }
    // The part of the member that was there, or nothing (and no change) when none of it was.
    constexpr std::optional<AppResponderURLOptions> remove(AppResponderURLOptions member) {
        const AppResponderURLOptions removed = intersection(member);
        if (removed.isEmpty()) return std::nullopt;
        subtract(member);
        return removed;
    }
    // The part of the member that was there before, or nothing when none of it was.
    constexpr std::optional<AppResponderURLOptions> update(AppResponderURLOptions member) {
        const AppResponderURLOptions previous = intersection(member);
        formUnion(member);
        if (previous.isEmpty()) return std::nullopt;
        return previous;
    }

    friend constexpr AppResponderURLOptions operator|(AppResponderURLOptions a, AppResponderURLOptions b) {
        return a.unionWith(b);
    }
    friend constexpr AppResponderURLOptions operator&(AppResponderURLOptions a, AppResponderURLOptions b) {
        return a.intersection(b);
    }
    friend constexpr AppResponderURLOptions operator^(AppResponderURLOptions a, AppResponderURLOptions b) {
        return a.symmetricDifference(b);
    }
    friend constexpr bool operator==(AppResponderURLOptions, AppResponderURLOptions) = default;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::AppResponderURLOptions> {
    std::size_t operator()(TesselAppBase::AppResponderURLOptions options) const noexcept {
        return std::hash<int64_t>{}(options.rawValue);
    }
};

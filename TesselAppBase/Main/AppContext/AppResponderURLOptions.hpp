#pragma once

#include "Platform/Base/OptionSet.hpp"

#include <cstdint>
#include <functional>

namespace TesselAppBase {

// The ways a caller allows a URL to be handled. The raw value is signed and any value is kept as
// given, bits that name no member included, so a value survives a round trip unchanged.
struct AppResponderURLOptionsTag;
struct AppResponderURLOptions : Base::OptionSet<AppResponderURLOptionsTag, int64_t> {
    using OptionSet::OptionSet;
    constexpr AppResponderURLOptions(OptionSet set) : OptionSet(set) {}

    // The app's own screens for the URL.
    static constexpr AppResponderURLOptions useNativeFlows() { return bit(0); }
    // The in-app browser.
    static constexpr AppResponderURLOptions useSafariViewController() { return bit(1); }
    // Handing the URL to the system.
    static constexpr AppResponderURLOptions useOpenURL() { return bit(2); }
    // With useOpenURL: universal links only.
    static constexpr AppResponderURLOptions openURLUniversalLinksOnly() { return bit(3); }
    // The first three, not openURLUniversalLinksOnly.
    static constexpr AppResponderURLOptions default_() {
        return {useNativeFlows(), useSafariViewController(), useOpenURL()};
    }
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::AppResponderURLOptions> : std::hash<TesselAppBase::AppResponderURLOptions::OptionSet> {};

#pragma once

#include "Platform/Foundation/Values/AnyValue.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace UIKit {

// UIApplication.OpenExternalURLOptionsKey: an open set of keys, named by their platform text.
struct UIApplicationOpenExternalURLOptionsKey {
    std::string rawValue;

    explicit UIApplicationOpenExternalURLOptionsKey(std::string raw) : rawValue(std::move(raw)) {}

    // Opens only a universal link with an installed handler ("UIApplicationOpenURLOptionUniversalLinksOnly").
    static const UIApplicationOpenExternalURLOptionsKey& universalLinksOnly();

    friend bool operator==(const UIApplicationOpenExternalURLOptionsKey&,
                           const UIApplicationOpenExternalURLOptionsKey&) = default;
};

} // namespace UIKit

template <>
struct std::hash<UIKit::UIApplicationOpenExternalURLOptionsKey> {
    std::size_t operator()(const UIKit::UIApplicationOpenExternalURLOptionsKey& key) const noexcept {
        return std::hash<std::string_view>{}(key.rawValue);
    }
};

namespace UIKit {

// The options of UIApplication::open, by key.
using UIApplicationOpenExternalURLOptions = std::unordered_map<UIApplicationOpenExternalURLOptionsKey, Foundation::AnyValue>;

} // namespace UIKit

#pragma once

#include "TesselAppBase/Main/Services/FeatureService/LocalFeatureToggable.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace TesselAppBase {

// The toggles decided inside the app from the content provider. The raw value is the case name.
class LocalFeature final : public LocalFeatureToggable {
public:
    enum Case : std::uint8_t { highlightingQuery, commentsEmptyState, searchBarEmptyHistory };

    constexpr LocalFeature(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    std::string_view rawValue() const;
    // Exact match of the whole text, case included.
    static std::optional<LocalFeature> fromRawValue(std::string_view rawValue);
    // Declaration order.
    static std::span<const LocalFeature> allCases();

    std::string name() const override;
    // Always false.
    bool requiresNavigationChange() const override;
    bool enabledFor(Core::Provider provider) const override;

private:
    friend class FeatureToggable;
    std::string_view title() const;

    Case value_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::LocalFeature> {
    std::size_t operator()(TesselAppBase::LocalFeature feature) const noexcept {
        return std::hash<std::string_view>{}(feature.rawValue());
    }
};

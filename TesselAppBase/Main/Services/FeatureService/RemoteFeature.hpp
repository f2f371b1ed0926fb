#pragma once

#include "TesselAppBase/Main/Services/FeatureService/RemoteFeatureToggable.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace TesselAppBase {

// The toggles read from the remote configuration. The raw value is the configuration key, used
// exactly as written (several keys differ from the case names).
class RemoteFeature final : public RemoteFeatureToggable {
public:
    enum Case : std::uint8_t {
        allFiltersPS,
        challengeVisibility,
        kitovaIdIntro,
        kitovaIdSignup,
        defaultInspirationTabTest,
        feedExpandedSearchBar,
        followNudgesOnOnboardingTest,
        freshchatSupport,
        fridgeIngredientSuggestions,
        hallOfFame,
        premiumGifts,
        premiumPerksRelease,
        premiumReferralV2,
        premiumSearchFilters,
        rotateAppSearchBoxPlaceholder,
        searchIngredientSuggestions,
        searchResultsFeedback,
        showFridgeRefreshButton,
        stepVideoUpload,
        commentsInNetworkFeed,
        commentOnCooksnapsInNetworkFeed,
        followingActionsInNetworkFeed,
        recipeReactionsInNetworkFeed,
        recipeCategoriesAsLabels,
        recipeLabeling,
        recipePsRecommendations,
        suggestedCooksInFeed,
        searchFilters,
        tipsSearch,
        trackSeenFeedItemsInNetworkFeed,
        trackSeenFeedItemsInInspirationFeed,
        premiumSearchResultsRedesign,
        skipRegionSelection,
        snowplow,
        visualGuideCopyVariant1,
        visualGuideCopyVariant2,
    };

    constexpr RemoteFeature(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The remote-configuration key.
    std::string_view rawValue() const;
    // Exact match of the whole key, case included.
    static std::optional<RemoteFeature> fromRawValue(std::string_view rawValue);
    // Declaration order.
    static std::span<const RemoteFeature> allCases();

    std::string name() const override;
    bool requiresNavigationChange() const override;
    // False everywhere except premiumPerksRelease and premiumReferralV2 in region id.
    bool defaultValue(Core::Region region) const override;

private:
    friend class FeatureToggable;
    std::string_view title() const;

    Case value_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::RemoteFeature> {
    std::size_t operator()(TesselAppBase::RemoteFeature feature) const noexcept {
        return std::hash<std::string_view>{}(feature.rawValue());
    }
};

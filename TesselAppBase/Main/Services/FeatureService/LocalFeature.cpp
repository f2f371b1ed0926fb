/*
 * Keeps the raw value and title of the in-app toggles in one table and answers lookups from it.
 * Whether a toggle is on is decided separately, by a switch that can look at the content provider.
 */
#include "TesselAppBase/Main/Services/FeatureService/LocalFeature.hpp"

#include <array>

namespace TesselAppBase {

namespace {

struct Row {
    LocalFeature::Case value;
    std::string_view rawValue;
    std::string_view title;
};

constexpr Row rows[] = {
    {LocalFeature::highlightingQuery, "highlightingQuery", "Highlighting Query"},
    {LocalFeature::commentsEmptyState, "commentsEmptyState", "Empty state for comments on Recipe viewer"},
    {LocalFeature::searchBarEmptyHistory, "searchBarEmptyHistory", "No action on search bar without search history"},
};

// Row i must hold case i, since rowOf indexes without a search; a reordered table stops the build.
// A new case needs a row here and an entry in allCases.
static_assert([] {
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (static_cast<std::size_t>(rows[i].value) != i) return false;
    return true;
}());

constexpr const Row& rowOf(LocalFeature::Case value) { return rows[value]; }

} // namespace

std::string_view LocalFeature::rawValue() const { return rowOf(value_).rawValue; }

std::optional<LocalFeature> LocalFeature::fromRawValue(std::string_view rawValue) {
    for (const Row& row : rows)
        if (row.rawValue == rawValue) return LocalFeature(row.value);
    return std::nullopt;
}

std::span<const LocalFeature> LocalFeature::allCases() {
    static const std::array<LocalFeature, 3> cases{highlightingQuery, commentsEmptyState, searchBarEmptyHistory};
    return cases;
}

std::string LocalFeature::name() const { return std::string(rawValue()); }

bool LocalFeature::requiresNavigationChange() const { return false; }

bool LocalFeature::enabledFor(Core::Provider provider) const {
    switch (value_) {
    case highlightingQuery:
        // mena and iran get false, any other provider true.
        if (provider == Core::Provider::mena) return false;
        return provider != Core::Provider::iran;
    case commentsEmptyState:
        return false;
    case searchBarEmptyHistory:
        return true;
    }
    // Reached only when value_ holds none of the three cases.
    return false;
}

std::string_view LocalFeature::title() const { return rowOf(value_).title; }

} // namespace TesselAppBase

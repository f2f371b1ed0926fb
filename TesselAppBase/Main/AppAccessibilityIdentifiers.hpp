#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The accessibility identifiers that the host app gives its views and that its UI tests look
// for. Every entry is written once, in AppAccessibilityIdentifiersTable.hpp; this header turns
// the table into nested namespaces below TesselAppBase::AppAccessibilityIdentifiers, so names
// such as Recipe, User or Region never shadow the model types:
//
//   TesselAppBase::AppAccessibilityIdentifiers::SearchTab::HallOfFame::itemCell   // "searchTabHallOfFameItemCell"
//   TesselAppBase::AppAccessibilityIdentifiers::HallOfFame::Filter::cell(3)       // "hallOfFame_filter_3"
//
// Constants are constexpr string views over literals: nothing runs when the library loads and
// any thread may read them. Builders write numbers in plain decimal (no leading zeros, no
// grouping, a minus sign for negative values) and return a new string on each call.
namespace TesselAppBase::AppAccessibilityIdentifiers {}

#define TESSEL_A11Y_ID(path, member, value)                                                        \
    namespace TesselAppBase::AppAccessibilityIdentifiers::path {                                   \
    inline constexpr std::string_view member{value};                                               \
    }
#define TESSEL_A11Y_INDEX_PATH_BUILDER(path, member, prefix, infix)                                \
    namespace TesselAppBase::AppAccessibilityIdentifiers::path {                                   \
    std::string member(std::int64_t section, std::int64_t item);                                   \
    }
#define TESSEL_A11Y_INDEX_BUILDER(path, member, prefix)                                            \
    namespace TesselAppBase::AppAccessibilityIdentifiers::path {                                   \
    std::string member(std::int64_t index);                                                        \
    }
#include "TesselAppBase/Main/AppAccessibilityIdentifiersTable.hpp"

// Copies of another entry come second: the entry they copy may be declared further down the
// table. They name that entry, so both always hold the same text.
#define TESSEL_A11Y_REF(path, member, target)                                                      \
    namespace TesselAppBase::AppAccessibilityIdentifiers::path {                                   \
    inline constexpr std::string_view member = ::TesselAppBase::AppAccessibilityIdentifiers::target; \
    }
#include "TesselAppBase/Main/AppAccessibilityIdentifiersTable.hpp"

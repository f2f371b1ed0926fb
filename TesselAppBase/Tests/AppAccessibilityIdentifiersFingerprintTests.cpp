#include "Platform/Base/Testing/TableFingerprint.hpp"
#include "TesselAppBase/Main/AppAccessibilityIdentifiers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace ids = TesselAppBase::AppAccessibilityIdentifiers;

struct Constant {
    std::string_view path;
    std::string_view member;
    std::string_view value; // read through the declared constant
};

constexpr Constant constants[] = {
#define TESSEL_A11Y_ID(path, member, value) {#path, #member, ids::path::member},
#define TESSEL_A11Y_REF(path, member, target) {#path, #member, ids::path::member},
#include "TesselAppBase/Main/AppAccessibilityIdentifiersTable.hpp"
};

// "SearchTab::HallOfFame" and "delete_" as the catalogue spells them: "SearchTab.HallOfFame.delete".
std::string dotted(std::string_view path, std::string_view member) {
    std::string name;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += path[i];
        }
    }
    if (member.ends_with('_')) member.remove_suffix(1);
    return name + '.' + std::string(member);
}

// Every constant identifier (builders aside), one row "Path.member<TAB>value" per constant, the
// rows sorted by byte order. The expected value was computed once, by a script, from the
// catalogue's namespace lists and tables, not from this code.
TEST(AppAccessibilityIdentifiersFingerprint, EveryConstantWithItsValue) {
    std::vector<std::pair<std::string, std::string_view>> rows;
    for (const auto& constant : constants) rows.emplace_back(dotted(constant.path, constant.member), constant.value);
    std::sort(rows.begin(), rows.end());
    Base::Testing::TableFingerprint print;
    for (const auto& [name, value] : rows) print.addRow({name, value});
    EXPECT_EQ(print.rows(), 607u);
    EXPECT_EQ(print.value(), 0xde1725f2a3c2c233ULL);
}

} // namespace

#include "Platform/UIKit/Layout/Solver/Detail/IdMap.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace {

using UIKit::Layout::detail::IdMap;

// Random inserts and erases against std::map: every id stays findable however the probe runs
// were shifted back, and a walk meets each entry once. Ids are aligned addresses, close together,
// as the solver's handles are, so that runs collide and wrap around the table's end.
TEST(IdMapTests, FindsWhatWasInsertedAfterAnyErases) {
    std::mt19937 random(7);
    IdMap<std::string> map;
    std::map<std::uintptr_t, std::string> expected;
    for (int step = 0; step < 20000; ++step) {
        const std::uintptr_t id = 0x1000 + 16 * (random() % 600);
        if (random() % 3 == 0) {
            auto it = map.find(id);
            ASSERT_EQ(it != map.end(), expected.contains(id));
            if (it != map.end()) map.erase(it);
            expected.erase(id);
        } else {
            const auto [it, inserted] = map.try_emplace(id, std::to_string(step));
            ASSERT_EQ(inserted, !expected.contains(id));
            if (inserted) expected.emplace(id, std::to_string(step));
            ASSERT_EQ(it->second, expected.at(id));
        }
        ASSERT_EQ(map.size(), expected.size());
        if (step % 500 != 0) continue;
        for (const auto& [key, value] : expected) {
            ASSERT_TRUE(map.contains(key)) << key;
            ASSERT_EQ(map.find(key)->second, value);
        }
        std::map<std::uintptr_t, std::string> walked;
        for (const auto& [key, value] : map) ASSERT_TRUE(walked.emplace(key, value).second) << key;
        ASSERT_EQ(walked, expected);
    }
}

} // namespace

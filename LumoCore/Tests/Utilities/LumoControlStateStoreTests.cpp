/*
 * Pins down the lookup rule of the store: a state's own entry answers if there is one, otherwise
 * the entry for normal does. Further tests show that an entry holding nullopt still counts as an
 * entry, and that equality looks at entries, not at the answers they lead to.
 */
#include "LumoCore/Main/Utilities/LumoControlStateStore.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using LumoCore::LumoControlStateStore;
using UIKit::UIControlState;

// Gives access to combined states, such as 6 for selected (4) with disabled (2).
UIControlState raw(uint64_t bits) { return UIControlState(bits); }

TEST(LumoControlStateStore, ExactStateElseNormalWithNoPartialMatching) {
    LumoControlStateStore<int> store(1);
    for (uint64_t bits : {0, 1, 2, 4, 5, 6, 8})
        EXPECT_EQ(store.value(raw(bits)), 1) << bits;

    store.setValue(2, UIControlState::highlighted());
    store.setValue(4, UIControlState::selected());
    EXPECT_EQ(store.value(UIControlState::highlighted()), 2);
    EXPECT_EQ(store[UIControlState::selected()], 4);
    // Selected and highlighted (5) has no entry of its own: normal, not selected's or highlighted's.
    EXPECT_EQ(store.value(raw(5)), 1);
    EXPECT_EQ(store.value(UIControlState::disabled()), 1);

    store.setValue(7, UIControlState::highlighted());
    EXPECT_EQ(store.value(UIControlState::highlighted()), 7);
    // The fallback is looked up at each read, so changing normal also changes state 5, from 1 to
    // 9.
    store.setValue(9, UIControlState::normal());
    EXPECT_EQ(store.value(raw(5)), 9);
}

TEST(LumoControlStateStore, AnEntryHoldingNoValueDiffersFromNoEntry) {
    LumoControlStateStore<std::optional<std::string>> store;
    EXPECT_EQ(store.value(UIControlState::normal()), std::nullopt);
    EXPECT_EQ(store.value(UIControlState::selected()), std::nullopt);
    EXPECT_FALSE(store.hasEntry(UIControlState::selected()));

    // Kept to show that the two stores differ later although both answer nullopt for selected.
    const auto before = store;
    store.setValue(std::nullopt, UIControlState::selected());
    EXPECT_TRUE(store.hasEntry(UIControlState::selected()));
    EXPECT_EQ(store.value(UIControlState::selected()), std::nullopt);
    EXPECT_NE(store, before);

    LumoControlStateStore<std::optional<std::string>> labelled(std::string("Save"));
    // The lookup stops at this entry, so disabled does not fall back to "Save".
    labelled.setValue(std::nullopt, UIControlState::disabled());
    EXPECT_EQ(labelled.value(UIControlState::highlighted()), "Save");
    EXPECT_EQ(labelled.value(UIControlState::disabled()), std::nullopt);
}

TEST(LumoControlStateStore, EqualityComparesKeysAndValuesAndCopiesAreIndependent) {
    LumoControlStateStore<int> a(1);
    auto b = a;
    EXPECT_EQ(a, b);
    b.setValue(1, UIControlState::highlighted());
    EXPECT_NE(a, b);  // same answers, different entries
    a.setValue(1, UIControlState::highlighted());
    EXPECT_EQ(a, b);
    b.setValue(3, UIControlState::highlighted());
    EXPECT_EQ(a.value(UIControlState::highlighted()), 1);
}

} // namespace

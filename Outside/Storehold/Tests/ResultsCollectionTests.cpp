/*
 * Checks the collection handed out for stored records and the change type that delivers it to
 * observers. Each element holds either a decoded value or the error for that one record, so a
 * single bad record does not spoil the rest. A change wraps a whole collection or an error, and
 * its result method reduces the four cases to one optional outcome.
 */
#include "Outside/Storehold/ResultsCollection.hpp"
#include "Outside/Storehold/ResultsCollectionChange.hpp"

#include "Outside/Storehold/DatabaseError.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Storehold::DatabaseError;
using Storehold::ResultsCollection;
using Change = Storehold::ResultsCollectionChange<std::string>;
using Element = ResultsCollection<std::string>::Element;

Base::AnyError damaged() {
    return Base::makeAnyError(DatabaseError(DatabaseError::Kind::corrupt, 11, "damaged"));
}

TEST(ResultsCollectionTests, HoldsDecodedValuesAndPerRecordErrorsInOrder) {
    const ResultsCollection<std::string> empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.count(), 0u);
    EXPECT_FALSE(empty.first().has_value());

    const ResultsCollection<std::string> results({Element::failure(damaged()), Element::success("second")});
    EXPECT_EQ(results.count(), 2u);
    ASSERT_TRUE(results.first().has_value());
    EXPECT_TRUE(results.first()->isFailure()) << "a record that failed stays in its place";
    // Asking a failed element for its value gives an empty optional and does not throw.
    EXPECT_EQ(results.first()->value(), std::nullopt);
    EXPECT_EQ(results[1].value(), "second");

    const auto copy = results;
    EXPECT_EQ(copy.snapshot(), results.snapshot()) << "copies share what they read";
    // With two elements, index 2 is the first one out of range. It ends the process, so the check
    // needs a death test and callers must compare with count first.
    EXPECT_DEATH((void)results[2], "Fatal error: ResultsCollection: index out of range");
}

TEST(ResultsCollectionChangeTests, CasesKeepTheirOrderAndResultGivesTheCollectionOrTheError) {
    const ResultsCollection<std::string> results({Element::success("one")});
    const auto initial = Change::initial(results);
    const auto update = Change::update(results);
    const auto error = Change::error(damaged());
    const auto invalidated = Change::invalidated();

    // These numbers are relied on elsewhere: the user store's observer test records changes by
    // index.
    EXPECT_EQ(initial.index(), 0u);
    EXPECT_EQ(update.index(), 1u);
    EXPECT_EQ(error.index(), 2u);
    EXPECT_EQ(invalidated.index(), 3u);
    EXPECT_TRUE(update.is<Change::Update>());
    EXPECT_EQ(update.as<Change::Initial>(), nullptr);

    ASSERT_TRUE(initial.result().has_value());
    EXPECT_EQ(initial.result()->value()->first()->value(), "one");
    EXPECT_EQ(update.result()->value()->count(), 1u);
    ASSERT_TRUE(error.result()->isFailure());
    const auto* cause = dynamic_cast<const DatabaseError*>(error.result()->error()->get());
    ASSERT_NE(cause, nullptr) << "the error keeps its type";
    EXPECT_EQ(cause->kind(), DatabaseError::Kind::corrupt);
    // An invalidated change carries neither a collection nor an error, so callers must check for
    // an empty result before unwrapping it.
    EXPECT_FALSE(invalidated.result().has_value());
}

} // namespace

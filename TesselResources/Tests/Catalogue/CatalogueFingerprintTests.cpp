#include "CatalogueCases.hpp"

#include "Platform/Base/Testing/TableFingerprint.hpp"

#include <gtest/gtest.h>

namespace TesselResources::Tests {
namespace {

// Every key of the string catalogue with its argument shape, in catalogue order: one row
// "key<TAB>shape" per key, the shape written "-" (none), "S", "SS", "SSS", "I" or "IS" (S a text,
// I an integer, in argument order). The expected value was computed once, by a script, from the
// five blocks of the catalogue's own key lists and format tables, not from this code.
TEST(CatalogueFingerprint, KeysAndShapesInCatalogueOrder) {
    Base::Testing::TableFingerprint print;
    for (const auto& block : stringCatalogueBlocks())
        for (const auto& entry : block) print.addRow({entry.key, entry.shape});
    EXPECT_EQ(print.rows(), 856u);
    EXPECT_EQ(print.value(), 0x0aa3d0c8b058adc6ULL);
}

} // namespace
} // namespace TesselResources::Tests

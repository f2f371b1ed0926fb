#include "Platform/Base/Testing/TableFingerprint.hpp"
#include "TesselAppBase/Main/Services/FeatureService/LocalFeature.hpp"
#include "TesselAppBase/Main/Services/FeatureService/RemoteFeature.hpp"

#include <gtest/gtest.h>

namespace {

using TesselAppBase::LocalFeature;
using TesselAppBase::RemoteFeature;

// Every toggle in declaration order. Remote rows are "key<TAB>title<TAB>true|false" (the flag is
// requiresNavigationChange), local rows "key<TAB>title". The expected values were computed once,
// by a script, from the toggle tables themselves, not from this code.
TEST(FeatureTogglesFingerprint, KeysTitlesAndFlagsInDeclarationOrder) {
    Base::Testing::TableFingerprint remote;
    for (RemoteFeature feature : RemoteFeature::allCases())
        remote.addRow({feature.rawValue(), feature.adminToolDescription(),
                       feature.requiresNavigationChange() ? "true" : "false"});
    EXPECT_EQ(remote.rows(), 36u);
    EXPECT_EQ(remote.value(), 0x1ee9a685578bfc14ULL);

    Base::Testing::TableFingerprint local;
    for (LocalFeature feature : LocalFeature::allCases()) local.addRow({feature.name(), feature.adminToolDescription()});
    EXPECT_EQ(local.rows(), 3u);
    EXPECT_EQ(local.value(), 0x42e648afc60c5793ULL);
}

} // namespace

#include "Platform/Base/Testing/TableFingerprint.hpp"
#include "TesselAppBase/Main/Logging/Attributes/FindMethod+Values.hpp"
#include "TesselAppBase/Main/Logging/Attributes/Ref+Values.hpp"
#include "TesselAppBase/Main/Logging/Attributes/Via+Values.hpp"

#include <gtest/gtest.h>

namespace {

// Each vocabulary in declaration order, one row "name<TAB>text" per named value, the text read
// through the value. The expected values were computed once, by a script, from the vocabularies'
// name lists, their naming rule and its exceptions, not from this code.
TEST(AnalyticsVocabulariesFingerprint, NamesAndTextsInDeclarationOrder) {
    Base::Testing::TableFingerprint findMethods;
#define TESSEL_FIND_METHOD(name, text) findMethods.addRow({#name, TesselAppBase::FindMethod::name().rawValue});
#include "TesselAppBase/Main/Logging/Attributes/FindMethodValuesTable.hpp"
    EXPECT_EQ(findMethods.rows(), 43u);
    EXPECT_EQ(findMethods.value(), 0x38738f2b73fd4c38ULL);

    Base::Testing::TableFingerprint refs;
#define TESSEL_REF(name, text) refs.addRow({#name, TesselAppBase::Ref::name().rawValue});
#include "TesselAppBase/Main/Logging/Attributes/RefValuesTable.hpp"
    EXPECT_EQ(refs.rows(), 65u);
    EXPECT_EQ(refs.value(), 0x4bcdd34af4774068ULL);

    Base::Testing::TableFingerprint vias;
#define TESSEL_VIA(name, text) vias.addRow({#name, TesselAppBase::Via::name().rawValue});
#include "TesselAppBase/Main/Logging/Attributes/ViaValuesTable.hpp"
    EXPECT_EQ(vias.rows(), 97u);
    EXPECT_EQ(vias.value(), 0x349a2badbd12cec2ULL);
}

} // namespace

#include "Platform/UIKit/Tests/Layout/Solver/Support/ShapedSystemGenerator.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/SolverExercise.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using UIKitTests::ShapedSystemGenerator;
using UIKitTests::SolverExercise;
using Shape = ShapedSystemGenerator::Shape;

// A short run by default; SOLVER_ORACLE_RUNS=N runs N times `perRun` systems, for a long search.
int count(int fast, int perRun) {
    const char* text = std::getenv("SOLVER_ORACLE_RUNS");
    const int runs = text ? std::atoi(text) : 0;
    return runs > 0 ? runs * perRun : fast;
}

class SolverOracleProperties : public ::testing::TestWithParam<Shape> {};

TEST_P(SolverOracleProperties, SystemsBuiltAtOnceMatchTheOracle) {
    const int systems = count(150, 1000);
    int failed = 0;
    for (int seed = 1; seed <= systems && failed < 5; ++seed) {
        ShapedSystemGenerator generator(GetParam(), static_cast<std::uint32_t>(seed));
        for (const std::string& fault : SolverExercise(generator.system()).run()) {
            ADD_FAILURE() << "seed " << seed << ": " << fault;
            ++failed;
        }
    }
}

TEST_P(SolverOracleProperties, IncrementalRunsMatchTheOracle) {
    const int runs = count(4, 20);
    int failed = 0;
    for (int seed = 1; seed <= runs && failed < 5; ++seed) {
        ShapedSystemGenerator generator(GetParam(), static_cast<std::uint32_t>(seed) * 7919u);
        for (const std::string& fault : SolverExercise(generator.incrementalRun(600)).run()) {
            ADD_FAILURE() << "seed " << seed << ": " << fault;
            ++failed;
        }
    }
}

std::string shapeName(const ::testing::TestParamInfo<Shape>& info) {
    return std::string(ShapedSystemGenerator::name(info.param));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SolverOracleProperties, ::testing::Values(Shape::layout, Shape::duplicates, Shape::tiny),
                         shapeName);

// Still wrong on a share of these systems, where pivots build numbers far larger than the input's
// and rounding breaks required constraints. Run with --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_IllConditionedShapes, SolverOracleProperties,
                         ::testing::Values(Shape::scaled, Shape::dense, Shape::wide), shapeName);

} // namespace

/*
 * Replays stored constraint systems through the solver, one test per JSON file. The parameter is
 * the file's name without its extension; it leads to the file and, with the dashes removed, also
 * names the test. SolverExercise does the solving and comparing and hands back its findings as
 * strings.
 */
#include "Platform/UIKit/Tests/Layout/Solver/Support/LinearSystem.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/SolverExercise.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using UIKitTests::LinearSystem;
using UIKitTests::SolverExercise;

// Systems shrunk from random ones that the solver once got wrong: each crashed, hung, refused a
// satisfiable constraint, broke a required one or missed a level's optimum.
class SolverOracleCases : public ::testing::TestWithParam<const char*> {};

TEST_P(SolverOracleCases, MatchTheOracle) {
    // The path starts from the source directory set at build time, so the tests can run from any
    // working directory.
    const std::string path = std::string(TESSEL_SOURCE_DIR) + "/Platform/UIKit/Tests/Layout/Solver/Cases/" + GetParam() + ".json";
    // An empty result passes; otherwise each string becomes a failure of its own, and one run
    // shows them all.
    for (const std::string& fault : SolverExercise(LinearSystem::fromJSONFile(path)).run()) ADD_FAILURE() << fault;
}

// GoogleTest accepts only letters, digits and underscores in these names, so "hang-51" becomes
// "hang51". Names must still differ once their dashes are gone.
std::string caseName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shrunk, SolverOracleCases,
                         ::testing::Values("crash-after-refusal-18", "dense-drifted-objective-51", "dense-required-violated-25",
                                           "dense-required-violated-45", "dropped-small-term-6",
                                           "false-unsatisfiable-4", "hang-51",
                                           "layout-false-unsatisfiable-27", "layout-suggest-refused-breaks-required",
                                           "optional-update-refused", "priority-zero-removal-2", "priority-zero-removal",
                                           "required-violated-10", "scaled-false-unsatisfiable-9", "scaled-level-above-optimum-7", "scaled-required-violated-2",
                                           "scaled-required-violated-5",
                                           "suggest-refused-breaks-required-2vars",
                                           "top-level-ignored-5", "wide-false-unsatisfiable-20", "wide-incremental-false-unsatisfiable-58", "wide-required-violated-24"),
                         caseName);

} // namespace
